#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Brindlecove::Engine {

/// A closed outline that point lights do not pass. It may be that of a solid, or of a hole in another caster.
class ShadowCaster2D : public Component {
public:
    void Describe(Fields& fields) override;

    /// The corners in the object's own space, in either winding.
    std::vector<Vec2> shape;
    /// Whether the solid lies in its own shadow, but for a rim on the side of the light.
    bool selfShadows = true;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}
