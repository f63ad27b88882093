#pragma once

#include "minigames/help/MinigameHelpHand.h"

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

/// The anchor of one hint, which help systems address by its name. Content binds `onExecute` to `CreateHand` and
/// `onFinished` to `DestroyHand`. The hint follows the device: a hand for a mouse or a finger, the keys' picture while
/// the keys are in use, or a gamepad's picture.
class MinigameHelpAction : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void CreateHand();
    void DestroyHand();
    void SetActionName(std::string name) { actionName = std::move(name); }
    Engine::Ref<Engine::Template> GamepadPrefab() const { return _gamepadPrefab; }

    std::string actionName;
    HelpHandState state = HelpHandState::Normal;
    HandDirection dir = HandDirection::up;
    /// While it is being shown.
    bool executed = false;
    Engine::Ref<Engine::Template> handPrefab;
    Engine::Ref<Engine::SceneObject> hand;
    float scale = 1;
    /// The length of a drag, in local units.
    float force = 1;
    Engine::Event<> onExecute;
    Engine::Event<> onFinished;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnControlSchemeChanged();

    Engine::Ref<Engine::Template> _gamepadPrefab;
    /// Shown in place of the hand while the keys are in use without the mouse; none leaves the hand.
    Engine::Ref<Engine::Template> _keysPrefab;
};

}
