/*
 * Drives the boss fight as a small state machine. Each arm's onArmDestroyed leads through
 * OnArmDestroyed to ChangeState, which opens the body to damage once both arms are down; OnFrame
 * counts that time and then changes back to BothArmsActive, which revives them. OnFrame also aims
 * the camera and lets the arms attack at intervals, while the drift keeps itself going from one
 * tween to the next. DeathEffect leaves this cycle for good, and the Dead state then holds back
 * the frame work and the arm events.
 */
#include "combat/boss/BossBody.h"

#include "characters/EntityManager.h"
#include "characters/camera/CameraController2D.h"
#include "characters/entities/EntityStats.h"
#include "characters/movement/AStarGrid.h"
#include "combat/boss/BossArm.h"
#include "combat/boss/BossAttack.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/scenes/SceneManager.h"
#include "ui/hud/LifeBar.h"
#include "world/effects/FXSpawner.h"

namespace Brindlecove {

using namespace Engine;

void BossBody::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields("damageCheckpointInterval", damageCheckpointInterval);
    fields("actionCooldownDuration", actionCooldownDuration);
    fields("vulnerabilityDuration", vulnerabilityDuration);
    fields("movementSpeed", movementSpeed);
    fields("movementInterval", movementInterval);
    fields("arenaMarginTilesLeft", arenaMarginTilesLeft);
    fields("arenaMarginTilesRight", arenaMarginTilesRight);
    fields("arenaMarginTilesTop", arenaMarginTilesTop);
    fields("arenaMarginTilesBottom", arenaMarginTilesBottom);
    fields("vulnerabilityColor", vulnerabilityColor);
    fields("defeatPositionMarker", defeatPositionMarker);
    fields("leftArm", leftArm);
    fields("rightArm", rightArm);
    fields("lifeBar", lifeBar);
    fields("lifeBars", lifeBars);
    fields("shadow", shadow);
    fields("vulnerabilityFXSpawner", vulnerabilityFXSpawner);
    fields("defeatFXSpawner", defeatFXSpawner);
    fields("emptySprite", emptySprite);
}

void BossBody::Validate(Validator& validator) const {
    validator.Require(Stats() && GetComponent<SpriteRenderer>(), "the body needs stats and a SpriteRenderer");
    validator.Require(static_cast<bool>(Owner().Parent()), "the body needs a parent object to float with");
    validator.Require(leftArm && rightArm && leftArm->Owner().IsInside(Owner()) && rightArm->Owner().IsInside(Owner()),
                      "the body needs both arms below it");
    validator.Require(lifeBar && lifeBars && shadow, "the body needs lifeBar, lifeBars and shadow");
    validator.Require(vulnerabilityFXSpawner && defeatFXSpawner, "the body needs both effect spawners");
    validator.Require(movementSpeed > 0, "movementSpeed must be above 0");
}

void BossBody::OnActivated() {
    leftArm->onArmDestroyed.Add(this, &BossBody::OnArmDestroyed);
    rightArm->onArmDestroyed.Add(this, &BossBody::OnArmDestroyed);
    Stats()->DamageEvent.Add(this, &BossBody::OnDamaged);
    Entity::OnActivated();
}

void BossBody::OnDeactivated() {
    // The arms are separate objects and may be gone before the body is deactivated, hence the
    // test.
    for (const Ref<BossArm>& arm : {leftArm, rightArm}) {
        if (arm)
            arm->onArmDestroyed.Remove(this, &BossBody::OnArmDestroyed);
    }
    Stats()->DamageEvent.Remove(this, &BossBody::OnDamaged);
    Entity::OnDeactivated();
}

void BossBody::OnBegin() {
    // Needed before ChangeState below, which reaches AnimateRecover and tints it.
    sprite = GetComponent<SpriteRenderer>();
    lifeBar->SetTrackedStats(Stats());
    TakeCheckpointDamage();
    actionCooldown = actionCooldownDuration;
    ChangeState(BossState::BothArmsActive);
    PickMovementStep();
    SceneManager::Instance()->cameraController->CameraScrollTo = CameraController2D::ScrollTo::Position;
}

void BossBody::OnRemoved() {
    // Comes first, while the arms can still be told to stop; their attacks may have objects of
    // their own in the scene.
    CancelAnimations();
    // An arm or the shadow may have left the body by now.
    for (const Ref<BossArm>& arm : {leftArm, rightArm}) {
        if (arm)
            Destroy(arm->Owner());
    }
    Destroy(shadow);
    Destroy(lifeBars);
    Destroy(Owner().Parent());
    StopVulnerableSound();
}

void BossBody::TakeCheckpointDamage() {
    // A hit varies by up to a quarter. This one must never kill, however many checkpoints earlier fights have passed.
    const int mostThatIsSafe = (Stats()->MaxHealth() - 1) * 4 / 5;
    // With an interval of 25 and 2 checkpoints passed, the fight opens with a hit of 50. With a
    // full health of 300 the limit is 299 * 4 / 5 = 239, which even a quarter more leaves below
    // 300.
    Stats()->DoDamage(std::min(damageCheckpointInterval * persistentHealthCheckpoint, mostThatIsSafe));
}

void BossBody::OnDamaged() {
    // With an interval of 25 and 2 checkpoints passed, 75 lost points are needed for the third. A
    // single call adds at most one, however large the hit.
    if (Stats()->MaxHealth() - Stats()->Health() >= damageCheckpointInterval * (persistentHealthCheckpoint + 1))
        ++persistentHealthCheckpoint;
}

void BossBody::MakeVulnerable() {
    // OnFrame reads this flag too, as the sign that the vulnerable time is running.
    isTargetable = true;
    invulnerable = false;
}

void BossBody::MakeInvulnerable() {
    isTargetable = false;
    invulnerable = true;
}

void BossBody::CancelAnimations() {
    for (const Ref<BossArm>& arm : {leftArm, rightArm}) {
        if (arm)
            arm->CancelAttacks();
    }
    movementTween.Kill();
}

void BossBody::ChangeState(BossState newState) {
    state = newState;
    if (state == BossState::BothArmsDestroyed) {
        // Paused and not killed, so the same drift can go on from here when the state changes
        // again.
        movementTween.Pause();
        MakeVulnerable();
        AnimateVulnerable();
        timeSpentVulnerable = 0;
        return;
    }
    // With just one arm down, nothing more happens: the body keeps drifting and stays
    // invulnerable.
    movementTween.Play();
    MakeInvulnerable();
    if (state == BossState::BothArmsActive) {
        AnimateRecover();
        leftArm->Revive();
        rightArm->Revive();
    }
}

void BossBody::OnArmDestroyed() {
    // Without this, an arm destroyed after the body's death would bring the fight's states back.
    if (state == BossState::Dead)
        return;
    // The event does not say which arm fell, so both are asked. An arm that is still attacking
    // counts as standing.
    if (leftArm->state != BossArmState::Destroyed)
        ChangeState(BossState::RightArmDestroyed);
    else if (rightArm->state != BossArmState::Destroyed)
        ChangeState(BossState::LeftArmDestroyed);
    else
        ChangeState(BossState::BothArmsDestroyed);
}

void BossBody::PickMovementStep() {
    const AStarGrid& grid = *SceneManager::Instance()->worldGrid;
    const int x = Random::Range(arenaMarginTilesLeft, grid.GridX() - arenaMarginTilesRight);
    const int y = Random::Range(arenaMarginTilesBottom, grid.GridY() - arenaMarginTilesTop);
    const Vec2 goal = grid.WorldPointFromNode(x, y);
    // The time follows from the distance, which keeps the speed constant: 6 units at a speed of 3
    // take 2 seconds. On completion the next step replaces this tween, so movementTween is the one
    // to pause or kill at any point of the drift.
    movementTween = Tweens::Move(Owner(), Vec3(goal, 0), Distance(Owner().Position2D(), goal) / movementSpeed)
                        .SetDelay(movementInterval)
                        .OnComplete([this] { PickMovementStep(); });
}

void BossBody::OnFrame() {
    if (state == BossState::Dead)
        return;
    FrameTheFight();

    if (leftArm->state != BossArmState::Attacking && rightArm->state != BossArmState::Attacking)
        actionCooldown -= Time::Delta();

    if (isTargetable) {
        timeSpentVulnerable += Time::Delta();
        // The change of state clears isTargetable, so this branch rests until both arms are down
        // again.
        if (timeSpentVulnerable >= vulnerabilityDuration)
            ChangeState(BossState::BothArmsActive);
    }

    if (actionCooldown <= 0) {
        // Restarted before the choice, so a turn in which no attack is ready still costs the full
        // wait.
        actionCooldown = actionCooldownDuration;
        PerformAction();
    }
}

void BossBody::FrameTheFight() const {
    constexpr float scrollDelay = 0.05f;
    CameraController2D& camera = *SceneManager::Instance()->cameraController;
    camera.ScrollDelay = scrollDelay;
    // A third of the way from the player to the body: with the player at x = 0 and the body at x =
    // 9, the camera aims at x = 3.
    camera.SetScrollTarget((2.f * EntityManager::Instance()->PlayerPosition() + Owner().Position2D()) / 3.f);
}

void BossBody::PerformAction() {
    std::vector<Ref<BossAttack>> picks;
    // Each arm puts forward at most one attack, drawn at random from those that are ready. An arm
    // that is destroyed or busy puts forward none.
    for (const Ref<BossArm>& arm : {leftArm, rightArm}) {
        const std::vector<Ref<BossAttack>> available = arm->GetAvailableAttacks();
        if (!available.empty())
            picks.push_back(Random::Pick(available));
    }
    // A joint attack drops the other arm's pick. If both arms drew one, the left arm's wins, as it
    // was added first.
    if (const Ref<BossAttack> joint = FirstWhere(picks, [](const auto& pick) { return pick->requireBothArms; }))
        picks = {joint};
    for (const Ref<BossAttack>& pick : picks)
        pick->PerformAttack();
}

void BossBody::DeathEffect() {
    // Ends the drift before AnimateDeath moves the same object, or the two tweens would pull
    // against each other.
    CancelAnimations();
    MakeInvulnerable();
    // Set directly, since ChangeState belongs to the running fight and would set the drift going
    // again.
    state = BossState::Dead;
    AnimateDeath();
    lifeBars->SetActive(false);
    onBossDestroyed.Raise();
}

}
