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
    /// The keys' or the gamepad's picture shows only while the arrows or the stick have reached what the hint stands
    /// on, which then wears its ring: a badge on each of many pictures that a child tells apart would hide a part of
    /// each.
    bool onlyWhereReached = false;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    void OnControlSchemeChanged();

    Engine::Ref<Engine::Template> _gamepadPrefab;
    /// Shown in place of the hand while the keys are in use without the mouse; none leaves the hand.
    Engine::Ref<Engine::Template> _keysPrefab;
    /// The ring of what the hint stands on, while its picture waits for the arrows to reach it.
    Engine::Ref<Engine::SceneObject> reachedMark;
};

}
