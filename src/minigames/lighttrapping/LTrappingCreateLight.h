#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

class CameraController2D;
class LTrappingFlashlightHUD;

/// Turns taps into light spots, and has the camera lean towards each.
class LTrappingCreateLight : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void CreateLight();
    void SetTargetPosition(Engine::Vec2 position) { TargetPosition = position; }

    Engine::Ref<Engine::Template> lightSpot;
    Engine::Ref<LTrappingFlashlightHUD> flashLight;
    Engine::Ref<CameraController2D> camController;
    /// Where the pointer was last, in screen pixels.
    Engine::Vec2 TargetPosition{0};

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}
