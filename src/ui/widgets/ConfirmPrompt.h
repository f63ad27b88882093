#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Image;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove {

/// A badge on a button that goes on: the key or gamepad button that presses it while the keys or a gamepad are in use,
/// and nothing while the player points, who simply presses the button. It follows the device as the prompts do.
class ConfirmPrompt : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Show();

    Engine::Ref<Services::PlayerControlsInputService> _inputService;
    /// Its own object is switched off while there is no badge to show.
    Engine::Ref<Engine::Image> _badge;
};

}
