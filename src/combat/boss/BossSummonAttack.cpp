/*
 * Runs a summon on both boss arms at once: the arm that is asked starts the steps of its own
 * component and of the other arm's. Each then raises itself, shields body and arms, fills the
 * arena up to `numEnemies`, waits until no enemy is left and returns to rest. The two routines are
 * not synchronised directly; they meet through the enemy count in EntityManager.
 */
#include "combat/boss/BossSummonAttack.h"

#include "characters/EntityManager.h"
#include "combat/boss/BossArm.h"
#include "combat/boss/BossBody.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/scenes/PositionMarker.h"
#include "foundation/scenes/SceneManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr std::string_view spawnLabel = "enemy-spawn";
constexpr float beckoningAngle = 233;

}

void BossSummonAttack::Describe(Fields& fields) {
    BossAttack::Describe(fields);
    fields("numEnemies", numEnemies);
    fields("enemyDefs", enemyDefs);
}

void BossSummonAttack::Validate(Validator& validator) const {
    BossAttack::Validate(validator);
    validator.Require(!enemyDefs.empty() && requireBothArms, "a summon needs enemyDefs and requireBothArms");
    // Without a body above it there are no arms to compare, so that check passes.
    const Ref<BossBody> body = GetComponentInParent<BossBody>();
    const auto summons = [](const Ref<BossArm>& side) { return side && side->GetComponent<BossSummonAttack>(); };
    validator.Require(!body || (summons(body->leftArm) && summons(body->rightArm)), "both arms must carry a summon");
}

std::array<Ref<BossArm>, 2> BossSummonAttack::BothArms() const {
    return {arm->body->leftArm, arm->body->rightArm};
}

bool BossSummonAttack::IsAttackAvailable() const {
    return arm->body->state == BossState::BothArmsActive && !EntityManager::Instance()->HasEnemiesLeft() &&
           cooldownTimer <= 0;
}

void BossSummonAttack::PerformAttack() {
    // Only the arm that was asked gets its cooldown set here.
    cooldownTimer = cooldownDuration;
    // Calls StartSteps and not PerformAttack, which would start both arms again without end. The
    // component is used unchecked, which is why Validate demands one on each arm.
    for (const Ref<BossArm>& side : BothArms())
        side->GetComponent<BossSummonAttack>()->StartSteps();
}

Routine BossSummonAttack::AnimateTelegraph() {
    AppendRaise(StartSequence(BossAttackState::Attack), beckoningAngle);
    co_await UntilState(BossAttackState::Attack);
    // Comes after the raise, so the arms can still be hurt during the telegraph. Either routine
    // shields both arms, whichever gets here first.
    arm->body->MakeInvulnerable();
    std::ranges::for_each(BothArms(), &BossArm::MakeInvulnerable);
    co_await BossAttack::AnimateTelegraph();
}

Routine BossSummonAttack::AnimateAttack() {
    SummonEnemies();
    // Waits for every enemy, not just those created here. If none could be created, the wait ends
    // at once and the recovery follows after a beat.
    co_await Until([] { return !EntityManager::Instance()->HasEnemiesLeft(); });
    co_await Seconds(beatSeconds);
    state = BossAttackState::Recovery;
    co_await BossAttack::AnimateAttack();
}

void BossSummonAttack::SummonEnemies() const {
    // The arm that comes second finds the count reached.
    EntityManager& entities = *EntityManager::Instance();
    // Tops up instead of adding: with 2 enemies present and `numEnemies` at 5, it creates 3. Each
    // pick is independent, so the same definition may come up repeatedly.
    for (int count = entities.GetEnemiesCount(); count < numEnemies; ++count) {
        const Ref<PositionMarker> marker = SceneManager::Instance()->GetRandomPositionMarker(spawnLabel);
        if (!marker || enemyDefs.empty()) {
            Log::Error("The boss's summon needs enemyDefs and a marker labelled \"{}\".", spawnLabel);
            return;
        }
        entities.CreateEnemy(Random::Pick(enemyDefs), marker->Owner().Position2D(), false);
    }
}

Routine BossSummonAttack::AnimateRecovery() {
    co_await Seconds(lingerSeconds);
    co_await ReturnToRest(beatSeconds);
    // Whichever arm is back at rest first lifts the protection of both.
    MakeArmsVulnerableAgain();
    co_await BossAttack::AnimateRecovery();
}

void BossSummonAttack::MakeArmsVulnerableAgain() const {
    arm->body->MakeInvulnerable();
    for (const Ref<BossArm>& side : BothArms()) {
        // One may have fallen during the telegraph.
        if (side->state != BossArmState::Destroyed)
            side->MakeVulnerable();
    }
}

}
