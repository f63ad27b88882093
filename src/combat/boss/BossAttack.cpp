/*
 * Supplies the frame on which boss attacks are built. PerformAttack restarts the cooldown and
 * starts the telegraph routine; each base step then awaits the next virtual step, so control
 * passes through the subclass's overrides until the base recovery gives the arm back. Tween
 * sequences and routines meet in `state`: a sequence sets it on completion, and the routine waits
 * for that value.
 */
#include "combat/boss/BossAttack.h"

#include "combat/boss/BossArm.h"
#include "combat/boss/BossBody.h"
#include "combat/damage/DamageTrigger.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"

namespace Brindlecove {

using namespace Engine;

void BossAttack::Describe(Fields& fields) {
    fields("damageAmount", damageAmount);
    fields("telegraphDuration", telegraphDuration);
    fields("recoveryDuration", recoveryDuration);
    fields("cooldownDuration", cooldownDuration);
    fields("requireBothArms", requireBothArms);
    fields("attackTemplate", attackTemplate);
    fields("telegraphPoint", telegraphPoint);
}

void BossAttack::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(GetComponent<BossArm>()), "an attack must lie on a BossArm");
    validator.Require(telegraphPoint || !GetComponentInParent<BossBody>(), "an attack needs a telegraphPoint");
}

void BossAttack::OnBegin() {
    arm = GetComponent<BossArm>();
    damageTrigger = GetComponent<DamageTrigger>();
    originalPosition = Owner().LocalPosition();
    originalRotation = Owner().LocalRotation();
}

void BossAttack::OnFrame() {
    cooldownTimer -= Time::Delta();
}

bool BossAttack::IsAttackAvailable() const {
    // The state belongs to the arm and not to the attack, so one running attack blocks all the
    // others on that arm, and a destroyed arm offers none.
    return arm->state == BossArmState::Alive && cooldownTimer <= 0;
}

void BossAttack::PerformAttack() {
    cooldownTimer = cooldownDuration;
    StartSteps();
}

void BossAttack::StartSteps() {
    arm->state = BossArmState::Attacking;
    currentCoroutine = StartRoutine(AnimateTelegraph());
}

void BossAttack::CancelAttack() {
    currentCoroutine.Stop();
    animationSequence.Kill();
    // A state left at Attack would end the next telegraph's wait for Attack at once.
    state = BossAttackState::Finished;
}

Routine BossAttack::AnimateTelegraph() {
    co_await AnimateAttack();
}

Routine BossAttack::AnimateAttack() {
    if (damageTrigger)
        damageTrigger->initialized = false;
    co_await AnimateRecovery();
}

Routine BossAttack::AnimateRecovery() {
    // Reached only by an attack that runs to its end; after a cancel, the caller decides the arm's
    // state.
    arm->state = BossArmState::Alive;
    currentCoroutine = {};
    co_await NextFrame();
}

Sequence BossAttack::StartSequence(BossAttackState next) {
    // The previous sequence is let go without being killed, so a step has to await its end first.
    // CancelAttack can kill only the newest one.
    animationSequence = Sequence(*this);
    animationSequence.OnComplete([this, next] { state = next; });
    return animationSequence;
}

Wait BossAttack::UntilState(BossAttackState awaited) {
    return Until([this, awaited] { return state == awaited; });
}

void BossAttack::AppendRaise(const Sequence& sequence, float angle) const {
    // For a turn about z, the quaternion's z has the sign of the angle: an arm resting at -30
    // degrees has about -0.26, so an angle of 130 becomes -130. An upright arm turns by the
    // positive angle.
    const float turn = originalRotation.z < 0 ? -angle : angle;
    sequence.Append(Tweens::Move(Owner(), telegraphPoint->Position(), raiseSeconds))
        .AppendInterval(beatSeconds)
        .Append(Tweens::Rotate(Owner(), Vec3(0, 0, turn), beatSeconds))
        .AppendInterval(beatSeconds);
}

Routine BossAttack::ReturnToRest(float turnSeconds) {
    // With a recovery of 1 second and a turn of 0.1, the move takes 0.9. If the recovery is
    // shorter than the turn, the move takes no time and the turn keeps its full length.
    StartSequence(BossAttackState::Finished)
        .Append(Tweens::LocalMove(Owner(), originalPosition, std::max(recoveryDuration - turnSeconds, 0.f)))
        .Append(Tweens::LocalRotate(Owner(), originalRotation, turnSeconds));
    co_await UntilState(BossAttackState::Finished);
}

}
