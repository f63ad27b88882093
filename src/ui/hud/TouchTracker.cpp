#include "ui/hud/TouchTracker.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "foundation/input/PlayerControlsInputService.h"

namespace Brindlecove::UI::OnScreenControls {

using namespace Engine;

void TouchTracker::OnBegin() {
    Services::PlayerControlsInputService& input = *CharacterInputManager::FindInputService();
    input.ActionMapChangedEvent.Add(this, &TouchTracker::OnActionMapChanged);
    OnActionMapChanged(input.CurrentActionMap());
}

void TouchTracker::OnActionMapChanged(InputActionMap* map) {
    const Ref<Services::PlayerControlsInputService> input = CharacterInputManager::FindInputService();
    if (!input)
        return;
    SetEnabled(map == input->Controls().PlayerCharacter());
    // A finger that stays down must not go on steering the player behind a menu.
    if (!Enabled() && isHolding)
        OnPointerUp({});
}

void TouchTracker::OnPointerDown(const PointerEventData& eventData) {
    if (!Enabled())
        return;
    isHolding = true;
    position = eventData.position;
}

void TouchTracker::OnDrag(const PointerEventData& eventData) {
    if (Enabled())
        position = eventData.position;
}

void TouchTracker::OnPointerUp(const PointerEventData&) {
    CharacterInputManager::Instance()->MovePlayer({0, 0});
    isHolding = false;
    enteredDeadzone = false;
}

void TouchTracker::OnFrame() {
    // When a fight takes the camera off the player, the view jumps, and the ground under a pointer held still with it:
    // the hold ends there, and the next press walks again.
    const bool cameraFollowsPlayer = CharacterInputManager::Instance()->cameraControl;
    if (std::exchange(cameraFollowedPlayer, cameraFollowsPlayer) && !cameraFollowsPlayer && isHolding)
        OnPointerUp({});
    const Ref<Camera> camera = Camera::Main();
    if (isHolding && camera)
        enteredDeadzone =
            CharacterInputManager::Instance()->TapToMove(camera->ScreenToWorldPoint(position), enteredDeadzone);
}

}
