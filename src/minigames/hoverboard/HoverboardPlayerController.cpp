/*
 * Drives the board along the road and between its lanes. Stick and lane buttons change
 * positionIndex, and GlideToLane turns that index into a height, while OnFrame moves x alone, so
 * riding and gliding can overlap. Hitting an obstacle resets the speed and starts KnockBack, which
 * holds canMove down for a while. The manager decides whether the run is on, and gets the
 * travelled distance from here.
 */
#include "minigames/hoverboard/HoverboardPlayerController.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/physics/Collider2D.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "minigames/framework/SceneSound.h"
#include "minigames/help/MinigameHelpManager.h"
#include "minigames/hoverboard/HoverboardAudio.h"
#include "minigames/hoverboard/HoverboardManager.h"
#include "minigames/hoverboard/HoverboardObstacle.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr const char* laneTweenId = "Movement";

}

void HoverboardPlayerController::Describe(Fields& fields) {
    fields("playerDef", playerDef);
    fields("canMove", canMove);
    fields("positionsOnGround", positionsOnGround);
    fields("speedMovement", speedMovement);
}

void HoverboardPlayerController::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(playerDef), "the board needs a rider");
    // The lane index is used directly as a place in this list and up means a higher index, hence
    // the exact count and the rising order.
    validator.Require(Count(positionsOnGround) == HoverboardConfig::laneCount &&
                          std::ranges::is_sorted(positionsOnGround),
                      "positionsOnGround must hold three heights, lowest first");
}

void HoverboardPlayerController::OnCreated() {
    constexpr float riderScale = 0.33f;
    initialSpeed = HoverboardManager::Instance()->config->initialSpeed;
    const Ref<SceneObject> rig = EntityManager::Instance()->CreateCharacterRig(
        playerDef, DataManager::Instance()->GetSelectedCharacterMaps(), 1, false);
    rig->SetParent(Owner());
    rig->SetLocalPosition(Vec3(0));
    rig->SetLocalScale(Vec3(riderScale));
    anim = rig->Child(0).GetComponentInChildren<Animator>();
    anim->Play("hoverboard");
}

void HoverboardPlayerController::OnActivated() {
    HoverboardManager::InputService()->MoveEvent.Add(this, &HoverboardPlayerController::OnMoveInput);
}

void HoverboardPlayerController::OnDeactivated() {
    // The input service is reached only while its manager still exists, which may no longer be so
    // when the scene is torn down.
    if (CharacterInputManager::Instance())
        HoverboardManager::InputService()->MoveEvent.RemoveAll(this);
}

void HoverboardPlayerController::OnBegin() {
    lastPosition = Owner().Position();
    // Replaces the authored speedMovement, so the configuration alone sets the pace.
    speedMovement = initialSpeed;
    maxSpeed = 2 * initialSpeed;
}

void HoverboardPlayerController::OnFrame() {
    constexpr float gainPerSecond = 0.1f;
    constexpr float humVolume = 0.3f;
    HoverboardManager& manager = *HoverboardManager::Instance();
    if (!canMove || !manager.IsRunning())
        return;
    manager.amoutDistanceTravelled = MeasuringDistance();
    Owner().SetPosition(Owner().Position() + Vec3(speedMovement * Time::Delta(), 0, 0));
    // From 5 units a second the speed grows by 0.5 each second and reaches its limit of 10 after
    // ten seconds without a hit.
    speedMovement = std::min(speedMovement + gainPerSecond * initialSpeed * Time::Delta(), maxSpeed);
    if (AudioManager& audio = *AudioManager::Instance(); !audio.IsPlaying(HoverboardAudio::runTag))
        audio.PlayLooping(HoverboardAudio::Instance()->hoverRun, HoverboardAudio::runTag, humVolume);
}

float HoverboardPlayerController::MeasuringDistance() {
    // Adds the straight line between two calls, so height gained in a lane change counts as well.
    distanceTravelled += glm::distance(lastPosition, Owner().Position());
    lastPosition = Owner().Position();
    return distanceTravelled;
}

void HoverboardPlayerController::SetPositionIndex(int index) {
    positionIndex = std::clamp(index, 0, HoverboardConfig::laneCount - 1);
}

void HoverboardPlayerController::OnMoveInput(Vec2 direction) {
    // Readings of 0, 0.4 and 0.9 give one move up, at 0.4; a following -0.5 gives one move down,
    // even without a stop at 0.
    if (direction.y < 0 && lastStickY >= 0)
        Move(false);
    else if (direction.y > 0 && lastStickY <= 0)
        Move(true);
    // Remembered even when Move refuses, so a stick held through a knock-back does not change lane
    // when it ends.
    lastStickY = direction.y;
}

void HoverboardPlayerController::Move(bool up) {
    if (!canMove)
        return;
    const int before = positionIndex;
    SetPositionIndex(before + (up ? 1 : -1));
    // Stops the glide to the old lane so that two tweens do not pull at the height. It must come
    // before SetPositionOnGround, whose new glide carries the same id. At the outer lanes the
    // index stays as it was and the glide goes on.
    if (positionIndex != before)
        Tweens::Pause(laneTweenId);
    SetPositionOnGround();
}

void HoverboardPlayerController::MoveWithLaneButton(int laneID) {
    // The index changes even while canMove is false; SetPositionOnGround then does nothing, and
    // the glide after the knock-back picks the new lane up.
    SetPositionIndex(positionIndex + (laneID == 1 ? 1 : -1));
    SetPositionOnGround();
}

void HoverboardPlayerController::SetPositionOnGround() {
    constexpr float volume = 0.25f;
    if (!canMove)
        return;
    GlideToLane();
    PlaySceneSound(HoverboardAudio::Instance()->changeLine, volume);
    MinigameHelpManager::Instance()->ResetTimeInteraction();
    MinigameHelpManager::Instance()->ReleaseAllActionsInList();
}

void HoverboardPlayerController::GlideToLane() {
    constexpr float duration = 0.35f;
    Tweens::MoveY(Owner(), positionsOnGround.at(positionIndex), duration).SetId(laneTweenId);
}

void HoverboardPlayerController::OnAreaEntered(Collider2D& other) {
    if (other.Owner().Tag() != "Obstacles")
        return;
    speedMovement = initialSpeed;
    other.GetComponent<HoverboardObstacle>()->OnPlayerCollision();
    StartRoutine(KnockBack());
}

Routine HoverboardPlayerController::KnockBack() {
    constexpr float distance = 1.2f;
    constexpr float height = 0.65f;
    constexpr int hops = 2;
    constexpr float flight = 0.85f;
    constexpr float daze = 1.1f;
    const Vec2 from = Owner().Position2D();
    // The jump lands at the height where the hit happened, which may lie between two lanes, so a
    // glide follows to settle the board on its current one.
    Tweens::Jump(Owner(), {from.x - distance, from.y, 0}, height, hops, flight).OnComplete([this] { GlideToLane(); });
    canMove = false;
    // The flight ends at 0.85 seconds and the board rides again at 1.1, while the glide runs on
    // until 1.2.
    co_await Seconds(daze);
    canMove = true;
}

}
