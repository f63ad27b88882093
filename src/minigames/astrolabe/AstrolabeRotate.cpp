/*
 * Turns one part, the disk or the pointer, from three kinds of input. Drags act straight from the
 * input events: a press starts BeginDrag, and pointer movement reaches Rotate through
 * SetTargetPosition. Stick and key events only store a direction or a turn, which OnFrame applies
 * while canRotate holds, keys before stick. A part with no input rests, which releases the shared
 * rotateObject, stops its sound and records its angle.
 */
#include "minigames/astrolabe/AstrolabeRotate.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "minigames/astrolabe/AstrolabeAudio.h"
#include "minigames/astrolabe/AstrolabeGameManager.h"
#include "minigames/astrolabe/AstrolabeHelpSystem.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr std::string_view diskSoundTag = "rotateAstrolab";
constexpr std::string_view pointerSoundTag = "rotatePointer";

void DismissHints() {
    MinigameHelpManager::Instance()->ReleaseAllActionsInList();
    MinigameHelpManager::Instance()->ResetTimeInteraction();
}

}

void AstrolabeRotate::Describe(Fields& fields) {
    fields("isPointer", isPointer);
    fields("RotationSpeed", RotationSpeed);
}

void AstrolabeRotate::Validate(Validator& validator) const {
    validator.Require(GetComponent<Collider2D>() && RotationSpeed > 0,
                      "it cannot be turned without a collider and a RotationSpeed above 0");
}

void AstrolabeRotate::OnActivated() {
    const auto input = MinigameDirectorBase::InputService();
    input->ClickStartedEvent.Add(this, &AstrolabeRotate::StartRotate);
    input->ClickReleasedEvent.Add(this, &AstrolabeRotate::OnRelease);
    input->PointEvent.Add(this, &AstrolabeRotate::SetTargetPosition);
    (isPointer ? input->RightStickEvent : input->MoveEvent).Add(this, &AstrolabeRotate::RotateWithJoystick);
    // Both parts hear the keys through MoveEvent. The disk takes its stick from the same event and
    // so has two handlers on it.
    input->MoveEvent.Add(this, &AstrolabeRotate::TurnWithKeys);
}

void AstrolabeRotate::OnDeactivated() {
    const auto input = MinigameDirectorBase::InputService();
    input->ClickStartedEvent.RemoveAll(this);
    input->ClickReleasedEvent.RemoveAll(this);
    input->PointEvent.RemoveAll(this);
    (isPointer ? input->RightStickEvent : input->MoveEvent).RemoveAll(this);
    input->MoveEvent.RemoveAll(this);
}

void AstrolabeRotate::OnBegin() {
    camera = Camera::Main();
    collider = GetComponent<Collider2D>();
}

void AstrolabeRotate::OnFrame() {
    if (!AstrolabeGameManager::Instance()->canRotate)
        return;
    // Of the two parts only one passes: the disk while pointerTime is false, the pointer while it
    // is true. The other goes on to the cases below.
    if (keyTurn != 0 && isPointer == AstrolabeGameManager::Instance()->pointerTime)
        FollowKeys();
    else if (IsRotatingWithJoystick)
        FollowStick();
    else if (!IsRotating)
        Rest();
}

void AstrolabeRotate::StartRotate() {
    // A second press replaces one that is still waiting for its frame, so only one BeginDrag is
    // pending.
    press.Stop();
    press = StartRoutine(BeginDrag());
}

Routine AstrolabeRotate::BeginDrag() {
    co_await NextFrame();
    // Set even when the press lies elsewhere. The part then does not rest, which would clear the
    // rotateObject claimed by a drag of the other part, and a drag that slides onto it can still
    // take hold in Rotate.
    IsRotating = true;
    if (IsUnder(TargetPosition))
        TakeHold(TargetPosition);
}

void AstrolabeRotate::OnRelease() {
    // A tap that is over within the frame must not leave a drag behind.
    press.Stop();
    IsRotating = false;
    isHeld = false;
}

void AstrolabeRotate::SetTargetPosition(Vec2 position) {
    TargetPosition = position;
    Rotate(position);
}

void AstrolabeRotate::Rotate(Vec2 position) {
    if (!IsRotating || IsRotatingWithJoystick)
        return;
    // The first part to be dragged keeps the drag until a rest clears rotateObject. The comparison
    // is by name, so the disk and the pointer need different names to keep each other out.
    if (AstrolabeGameManager::Instance()->rotateObject &&
        AstrolabeGameManager::Instance()->rotateObject->Name() != Owner().Name())
        return;
    DismissHints();
    // Off the collider the part stops following but keeps its hold, so on return it goes on with
    // the same offset.
    if (!IsUnder(position))
        return;
    if (!isHeld)
        TakeHold(position);
    AstrolabeGameManager::Instance()->rotateObject = Owner();
    Owner().SetAngle(AngleOf(position - screenCenter) + angleOffset);
    // A press that has not yet moved the part from where it rested makes no sound.
    if (Owner().Angle() != restingAngle)
        PlayTurningSound();
}

void AstrolabeRotate::RotateWithJoystick(Vec2 direction) {
    // A way pointed with keys is no stick's, but keys held when the map comes back are reported from whichever device
    // is current. Their release must end that turn however it began, or the part stays held at their angle.
    if (IsKeyboardCurrent() && direction != Vec2(0))
        return;
    IsRotating = IsRotatingWithJoystick = direction != Vec2(0);
    if (IsRotating)
        JoystickDirection = direction;
}

// The right arrow gives x = 1 and so a keyTurn of -1, clockwise. Up and down alone give 0, as does
// input while another device is current, which ends a key turn.
void AstrolabeRotate::TurnWithKeys(Vec2 direction) {
    // Pointing a way with keys reaches only eight angles; holding one turns the part whose turn it is instead.
    keyTurn = IsKeyboardCurrent() ? -direction.x : 0;
}

bool AstrolabeRotate::IsKeyboardCurrent() {
    return MinigameDirectorBase::InputService()->CurrentDeviceIs<Keyboard>();
}

bool AstrolabeRotate::IsUnder(Vec2 position) const {
    // The collider found at the point must be this part's own, so another one found there instead
    // keeps the part from being held.
    return Physics::OverlapPoint(camera->ScreenToWorldPoint(position)) == collider;
}

void AstrolabeRotate::TakeHold(Vec2 position) {
    isHeld = true;
    screenCenter = camera->WorldToScreenPoint(Owner().Position2D());
    // Keeps the part from jumping to the pointer. With the part at 30 degrees and the press at 50
    // the offset is -20, so a drag to 80 turns the part to 60.
    angleOffset = Owner().Angle() - AngleOf(position - screenCenter);
}

void AstrolabeRotate::PlayTurningSound() const {
    constexpr float volume = 0.1f;
    const AstrolabeAudio& audio = *AstrolabeAudio::Instance();
    const std::string_view tag = isPointer ? pointerSoundTag : diskSoundTag;
    // Called again and again during a turn, so the clip is started only when it is not already
    // playing.
    if (!AudioManager::Instance()->IsPlaying(tag))
        AudioManager::Instance()->Play(isPointer ? audio.rotatePointer : audio.rotateAstrolabe, tag, volume);
}

void AstrolabeRotate::FollowStick() {
    const float angle = Owner().Angle();
    // Turns by a share of the shortest way left: at a RotationSpeed of 5 and a frame of 0.02
    // seconds, a tenth, or 4 of 40 degrees. The clamp keeps a long frame from overshooting.
    Owner().SetAngle(angle + Clamp01(Time::Delta() * RotationSpeed) * DeltaAngle(angle, AngleOf(JoystickDirection)));
    DismissHints();
}

void AstrolabeRotate::FollowKeys() {
    constexpr float degreesPerSecond = 90;
    Owner().SetAngle(Owner().Angle() + keyTurn * degreesPerSecond * Time::Delta());
    DismissHints();
    PlayTurningSound();
}

void AstrolabeRotate::Rest() {
    AstrolabeGameManager::Instance()->rotateObject = nullptr;
    // Brings up the pointer's first hint as soon as its turn begins. This runs in every resting
    // frame, but InitialHelp does nothing once both hints have been shown.
    if (AstrolabeGameManager::Instance()->pointerTime)
        AstrolabeGameManager::Instance()->helpSystem->InitialHelp();
    restingAngle = Owner().Angle();
    // Only its own: while the keys turn the other part, this one rests in every frame.
    if (const std::string_view tag = isPointer ? pointerSoundTag : diskSoundTag;
        AudioManager::Instance()->IsPlaying(tag))
        AudioManager::Instance()->Stop(tag);
}

}
