#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Image;
class Sprite;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove {

/// A badge on an on-screen button with the key that does the same, for a player on the keys, to whom a button without
/// one says nothing of the keyboard. Hidden for the mouse, a finger and a gamepad, whose player presses the button or
/// moves the stick.
class KeyPrompt : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Show();

    Engine::Ref<Services::PlayerControlsInputService> _inputService;
    /// Its own object is switched off while the keys are not in use.
    Engine::Ref<Engine::Image> _badge;
    Engine::Ref<Engine::Sprite> key;
};

}
