#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Text;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove {

/// A label that tells its words for the device in use: its own text for the mouse, a text of its own for a finger
/// where the words differ, and for the keys or a gamepad a text that names their buttons. It follows the device as
/// prompts do.
class DeviceText : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// What the text says while the keyboard is in use without the mouse.
    std::string keys;
    /// What it says while a gamepad is in use.
    std::string gamepad;
    /// What it says while a finger is in use, where that is not the mouse's text; empty keeps the mouse's.
    std::string touch;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Show();
    Engine::Ref<Services::PlayerControlsInputService> InputService() const;

    /// Where no game is under way, as on the title; none takes the one of the game's input.
    Engine::Ref<Services::PlayerControlsInputService> _inputService;
    Engine::Ref<Engine::Text> label;
    std::string pointing;
};

}
