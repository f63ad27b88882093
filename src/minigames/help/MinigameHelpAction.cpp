/*
 * Puts up and takes down the picture of one hint. CreateHand picks a template by the device in
 * use, DestroyHand removes the result, and a change of control scheme rebuilds a hint that is up.
 * The member hand holds whichever picture was made, even a gamepad's or the keys', and being empty
 * means that no hint is up.
 */
#include "minigames/help/MinigameHelpAction.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "engine/ui/controls/CursorTarget.h"
#include "foundation/input/PlayerControlsInputService.h"

namespace Brindlecove {

using namespace Engine;

void MinigameHelpAction::Describe(Fields& fields) {
    fields("actionName", actionName);
    fields("state", state);
    fields("dir", dir);
    fields("handPrefab", handPrefab);
    fields("_gamepadPrefab", _gamepadPrefab);
    fields("_keysPrefab", _keysPrefab);
    fields("scale", scale);
    fields("force", force);
    fields("onExecute", onExecute);
    fields("onFinished", onFinished);
    fields("onlyWhereReached", onlyWhereReached);
    fields.Operation("CreateHand", this, &MinigameHelpAction::CreateHand);
    fields.Operation("DestroyHand", this, &MinigameHelpAction::DestroyHand);
}

void MinigameHelpAction::OnActivated() {
    if (const Ref<CharacterInputManager> input = CharacterInputManager::Instance())
        input->InputService()->ControlSchemeChangedEvent.Add(this, &MinigameHelpAction::OnControlSchemeChanged);
}

void MinigameHelpAction::OnDeactivated() {
    if (const Ref<CharacterInputManager> input = CharacterInputManager::Instance())
        input->InputService()->ControlSchemeChangedEvent.RemoveAll(this);
}

void MinigameHelpAction::OnControlSchemeChanged() {
    // Without this test, a change of device would bring up hints that nobody has executed.
    if (hand)
        CreateHand();
}

void MinigameHelpAction::CreateHand() {
    // An action that is executed twice must not leave a hand that nothing removes.
    DestroyHand();
    // The gamepad that the on-screen buttons feed is pressed by a finger or the mouse, which the hand shows better.
    const Ref<Services::PlayerControlsInputService> input = CharacterInputManager::Instance()->InputService();
    // A template left empty also leads to the hand: with the keyboard in use and no _keysPrefab,
    // picture is null and the code below makes handPrefab.
    const Ref<Template> picture = input->IsGamepadInUse()              ? _gamepadPrefab
                                  : input->CurrentDeviceIs<Keyboard>() ? _keysPrefab
                                                                       : nullptr;
    if (picture) {
        hand = Instantiate(picture, Owner());
        // Multiplies the template's own scale: 0.5 in the template and a scale of 2 give 1.
        hand->SetLocalScale(hand->LocalScale() * scale);
        if (const Ref<CursorTarget> target = GetComponentInParent<CursorTarget>(); target && onlyWhereReached) {
            reachedMark = target->mark;
            // Applied at once, so that the picture does not wait for the next late frame to match
            // the mark.
            OnLateFrame();
        }
        return;
    }
    // The hand ignores onlyWhereReached: reachedMark stays empty, so OnLateFrame leaves it alone.
    hand = Instantiate(handPrefab, Owner());
    if (const Ref<MinigameHelpHand> motion = hand->GetComponent<MinigameHelpHand>())
        motion->Initialize(Owner().Position2D(), dir, state, scale, force);
}

void MinigameHelpAction::OnLateFrame() {
    if (hand && reachedMark)
        hand->SetActive(reachedMark->ActiveSelf());
}

void MinigameHelpAction::DestroyHand() {
    reachedMark = nullptr;
    // The exchange empties hand before Destroy runs, so nothing that follows can reach the old
    // picture through it.
    Destroy(std::exchange(hand, {}));
}

}
