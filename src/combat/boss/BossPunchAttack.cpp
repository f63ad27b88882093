/*
 * Plays a punch as three awaited routines that hand over through the shared `state`. The telegraph
 * draws the arm back and lets OnFrame turn it towards the player, the attack detaches it and moves
 * it step by step until something is struck, and the recovery attaches it again and brings it to
 * rest. The arm's own rotation carries the aim from the telegraph into the flight.
 */
#include "combat/boss/BossPunchAttack.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "combat/boss/BossArm.h"
#include "combat/damage/DamageTrigger.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr float drawBackSeconds = 0.3f;
constexpr float turnBackSeconds = 0.3f;
// Counted per frame, not per second: a half turn takes 180 / 5 = 36 frames.
constexpr float degreesPerFrame = 5;
// Ends a flight that meets nothing. With a fixed step of 0.02 s and a speed of 8, each frame
// covers 0.16 units, so 500 frames cover 80.
constexpr int longestFlightFrames = 500;
constexpr float reach = 2;

}

void BossPunchAttack::Describe(Fields& fields) {
    BossAttack::Describe(fields);
    fields("punchSpeed", punchSpeed);
}

void BossPunchAttack::OnBegin() {
    BossAttack::OnBegin();
    playerTarget = EntityManager::Instance()->playerCharacter->Owner();
    if (const Ref<SpriteRenderer> armSprite = GetComponentInChildren<SpriteRenderer>())
        armSpriteTransform = armSprite->Owner();
    spriteCollider = GetComponentInChildren<Collider2D>();
    // Must be read while the arm is still attached, because AnimateAttack clears the parent.
    originalParent = Owner().Parent();
}

void BossPunchAttack::PerformAttack() {
    if (damageTrigger) {
        damageTrigger->SetDamageAmount(damageAmount);
        // Replaces the collider that the trigger took from its own object, so its overlap checks
        // use the arm's.
        damageTrigger->triggerCollider = spriteCollider;
    }
    BossAttack::PerformAttack();
}

void BossPunchAttack::CancelAttack() {
    // The callback that ends the tracking may not have run yet, and OnFrame would go on turning
    // the arm.
    isTrackingPlayer = false;
    BossAttack::CancelAttack();
}

void BossPunchAttack::OnFrame() {
    BossAttack::OnFrame();
    if (!isTrackingPlayer)
        return;
    // The fist points down at angle 0, hence the 90: a player straight to the right is at 0
    // degrees, and the arm must stand at 90.
    const float aim = AngleOf(playerTarget->Position2D() - Owner().Position2D()) + 90;
    const float angle = Owner().Angle();
    // DeltaAngle takes the short way round: from 170 to -170 the difference is 20, clamped to 5,
    // so the arm goes to 175.
    Owner().SetAngle(angle + std::clamp(DeltaAngle(angle, aim), -degreesPerFrame, degreesPerFrame));
}

Vec2 BossPunchAttack::FlightDirection() const {
    return -Normalized(Vec2(Owner().Rotation() * Vec3(0, 1, 0)));
}

Routine BossPunchAttack::AnimateTelegraph() {
    state = BossAttackState::Telegraph;
    StartSequence(BossAttackState::Attack)
        .Append(Tweens::Move(Owner(), telegraphPoint->Position(), drawBackSeconds))
        .AppendCallback([this] { isTrackingPlayer = true; })
        .AppendInterval(std::max(telegraphDuration - drawBackSeconds, 0.f))
        .AppendCallback([this] { isTrackingPlayer = false; });
    co_await UntilState(BossAttackState::Attack);
    co_await BossAttack::AnimateTelegraph();
}

Routine BossPunchAttack::AnimateAttack() {
    Owner().SetParent(nullptr);
    AudioManager::Instance()->Play("sfx-boss-punch");
    // StrikeAhead ends the loop by changing `state`; the step of that same frame is still made.
    for (int frame = 0; frame < longestFlightFrames && state == BossAttackState::Attack; ++frame) {
        StrikeAhead();
        Owner().SetPosition(Owner().Position2D() + FlightDirection() * punchSpeed * Time::FixedStep());
        co_await NextFrame();
    }
    state = BossAttackState::Recovery;
    co_await BossAttack::AnimateAttack();
}

void BossPunchAttack::StrikeAhead() {
    // A player right under the arm is struck too.
    constexpr RayFilter everything{.hitsFromInside = true};
    // Takes every hit within reach, so an obstacle in front of the player does not shield them.
    for (const RayHit& hit : Physics::RaycastAll(Owner().Position2D(), FlightDirection(), reach, everything)) {
        const SceneObject& object = hit.collider->Owner();
        const bool isPlayer = playerTarget == &object;
        if (isPlayer)
            object.GetComponent<Character>()->Stats()->DoDamage(damageAmount);
        if (isPlayer || object.Layer() == LayerNamed("Obstacles"))
            state = BossAttackState::Recovery;
    }
}

Routine BossPunchAttack::AnimateRecovery() {
    co_await Seconds(lingerSeconds);
    // Attached first, so that the way back already runs under the original parent.
    Owner().SetParent(originalParent);
    AudioManager::Instance()->Play("sfx-boss-return");
    co_await ReturnToRest(turnBackSeconds);
    co_await BossAttack::AnimateRecovery();
}

}
