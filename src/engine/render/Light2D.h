#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Brindlecove::Engine {

enum class LightType { Point, Global };

/// Lights the sorting layers behind "WorldUI", so the interface stays as it is. Lights add up, to at most twice the
/// art's own brightness.
///
/// Global lights set how bright the scene is away from any point light; a scene without one is in full daylight.
class Light2D : public Component {
public:
    void Describe(Fields& fields) override;

    LightType lightType = LightType::Point;
    Color color;
    float intensity = 1;
    /// A point light is at full strength up to the inner radius and fades to nothing at the outer, in world units.
    float innerRadius = 0;
    float outerRadius = 1;
    /// Whether shadow casters stop this point light. They never do while it hangs over the solid of one.
    bool castsShadows = true;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}
