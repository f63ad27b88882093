/*
 * Declares a component that needs `loadingSlider` set before it begins.
 */
#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Slider;
}

namespace Brindlecove {

/// The bar of the loading scene.
class LoadingBar : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Routine AnimateBarIn();
    Engine::Routine AnimateBarOut();

    Engine::Ref<Engine::Slider> loadingSlider;
    // How long the bar's move takes, passed to the tween as its duration.
    float moveDuration = 0.3f;

protected:
    void OnBegin() override;
    void OnFrame() override;
};

}
