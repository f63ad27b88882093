#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Image;
class Sprite;
}

namespace Brindlecove {

/// The flashlight on the screen. Its bar drops with each light that is placed and creeps back up, and its icon is dark
/// while no light is left.
class LTrappingFlashlightHUD : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// To be called when a spot has been placed, and when one has gone out.
    void UseLight();
    void ControlSizeBar();
    void FlashlightEffectON();
    void FlashlightEffectOFF();

    bool on = true;
    Engine::Ref<Engine::Sprite> flashLightON;
    Engine::Ref<Engine::Sprite> flashLightOFF;
    Engine::Ref<Engine::Image> flashlight;
    /// The beam, a filled image over the icon.
    Engine::Ref<Engine::Image> lightMask;
    Engine::Ref<Engine::Image> lightBar;
    float lightBarMaxSize = 1;
    /// The bar's fill for one light.
    float onePieceValue = 0;
    float lastBarSize = 0;
    /// The bar's fill for each number of lights in use.
    std::vector<float> barStages;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnFrame() override;

private:
    void Switch(bool isOn, float duration);

    Engine::Tween refill;
    Engine::Tween beam;
};

}
