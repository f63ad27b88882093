/*
 * Runs the boss fight of FightGame with the cooldown between attacks raised so far that a test
 * decides when an arm strikes. Perform starts one attack on a chosen arm, game time then passes,
 * and ComesToRest tells whether the arm got back to its place on the body. The cases check the
 * states of arms and body on the way, and what is left when an arm, the body or the scene's
 * markers are taken away in the middle.
 */
#include "combat/FightGame.h"
#include "combat/boss/BossArm.h"
#include "combat/boss/BossBody.h"
#include "combat/boss/BossProjectileRainAttack.h"
#include "combat/boss/BossPunchAttack.h"
#include "combat/boss/BossSummonAttack.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// A boss that attacks only when the test tells it to.
class Boss : public testing::Test {
protected:
    Boss() {
        // A restart replaces the boss that was copied before this change.
        Content::Load<Template>("Templates/Boss/Dredger")
            ->Root()
            .GetComponentInChildren<BossBody>()
            ->actionCooldownDuration = 1000;
        game.Run(0.5f);
        QuestManager::Instance()->RestartCurrentNodesCoroutines();
        game.Run(1);
        // Looked up only now, since a reference taken before the restart would belong to the boss
        // that was replaced.
        boss = FindComponent<BossBody>();
        left = boss->leftArm;
        right = boss->rightArm;
    }

    // Both arms carry their own component of an attack, so the arm picks which one starts. The
    // reference returned lets a test follow the attack while the game runs on.
    template <class Attack>
    Ref<Attack> Perform(BossArm& arm) {
        arm.GetComponent<Attack>()->PerformAttack();
        return arm.GetComponent<Attack>();
    }

    bool ComesToRest(const BossArm& arm) {
        // The order of the conditions matters: the place is compared once the arm is Alive, and a
        // local position means something only under the body, since an arm in flight has no
        // parent.
        return game.RunUntil([&arm] { return arm.state == BossArmState::Alive; }) &&
               arm.Owner().Parent() == &boss->Owner() &&
               Distance(arm.Owner().LocalPosition(), arm.originalPosition) < 0.01f;
    }

    // Declared first, so the game is up before the references are made and is torn down after
    // them.
    FightGame game{FightGame::Boss()};
    Ref<BossBody> boss;
    Ref<BossArm> left;
    Ref<BossArm> right;
};

TEST_F(Boss, TheBodyIsVulnerableOnlyForAWhileAfterBothArmsHaveFallen) {
    right->Stats()->SetHealth(0);
    EXPECT_EQ(boss->state, BossState::RightArmDestroyed);
    EXPECT_TRUE(boss->invulnerable);

    left->Stats()->SetHealth(0);
    // This stops 0.1 s short of the end of the vulnerable time. The further second below ends 0.9
    // s past it, when the arms must be back at full health.
    game.Run(boss->vulnerabilityDuration - 0.1f);
    EXPECT_TRUE(boss->isTargetable && !boss->invulnerable);

    game.Run(1);
    EXPECT_EQ(boss->state, BossState::BothArmsActive);
    EXPECT_TRUE(boss->invulnerable);
    EXPECT_EQ(left->Stats()->Health(), left->Stats()->MaxHealth());
    EXPECT_TRUE(ComesToRest(*left) && ComesToRest(*right));
}

TEST_F(Boss, APunchHitsAPlayerWhoStandsStillAndMissesOneWhoStepsAside) {
    const EntityStats& stats = *game.Player().Stats();
    const auto punch = Perform<BossPunchAttack>(*left);
    ASSERT_TRUE(game.RunUntil([&] { return punch->State() == BossAttackState::Attack; }));
    // The direction is read once the punch is in its Attack state. The player moves at a right
    // angle to it, by its length, and so out of the fist's path.
    game.Player().Owner().SetPosition(game.Player().Owner().Position2D() + Rotated(punch->FlightDirection(), 90));
    EXPECT_TRUE(ComesToRest(*left));
    EXPECT_EQ(stats.Health(), stats.MaxHealth());

    game.Player().invulnerable = true; // As on the hoverboard, which does not keep the fists off.
    Perform<BossPunchAttack>(*left);
    EXPECT_TRUE(ComesToRest(*left));
    EXPECT_NEAR(stats.MaxHealth() - stats.Health(), punch->damageAmount, punch->damageAmount / 4);
}

TEST_F(Boss, TheRainNeverFallsOnOnePlaceTwiceInARow) {
    Rect last;
    for (int round = 0; round < 20; ++round) {
        // Round 0 takes the right arm, round 1 the left and so on, so the rule against repeats has
        // to hold across the arms and not just within one.
        const auto rain = Perform<BossProjectileRainAttack>(round % 2 ? *left : *right);
        EXPECT_NE(rain->Area(), last);
        last = rain->Area();
        rain->CancelAttack();
    }
}

TEST_F(Boss, ASummonShieldsTheBossUntilItsEnemiesAreGone) {
    const auto summon = Perform<BossSummonAttack>(*right);
    game.Run(4);
    EXPECT_EQ(Count(game.Enemies()), summon->numEnemies);
    EXPECT_TRUE(left->invulnerable && right->invulnerable);
    // While the summoned enemies live, the other arm must not be able to summon more.
    EXPECT_FALSE(left->GetComponent<BossSummonAttack>()->IsAttackAvailable());

    EntityManager::Instance()->DestroyEnemies();
    EXPECT_TRUE(ComesToRest(*left) && ComesToRest(*right));
    EXPECT_FALSE(left->invulnerable || right->invulnerable);
}

TEST_F(Boss, AnArmThatFallsDuringASummonsTelegraphStaysDown) {
    const auto summon = Perform<BossSummonAttack>(*left);
    // No time passes between the start of the summon and the fall of the arm, so the attack has to
    // stop at once and not at a later update.
    left->Stats()->SetHealth(0);
    EXPECT_FALSE(summon->IsRunning());
    game.Run(1);
    // The end of the enemies brings the arms back, as in the test above; here it may raise the
    // right one but not the fallen left.
    EntityManager::Instance()->DestroyEnemies();
    EXPECT_TRUE(ComesToRest(*right));
    EXPECT_EQ(left->state, BossArmState::Destroyed);
    EXPECT_FALSE(left->isTargetable);
}

TEST_F(Boss, WithoutItsMarkersItReportsThemRecoversAndCanStillDie) {
    SceneManager::Instance()->positionMarkersInScene.clear();
    Perform<BossProjectileRainAttack>(*left);
    EXPECT_TRUE(ComesToRest(*left));
    EXPECT_EQ(game.TakeErrors("projectile-rain"), 1);

    Perform<BossSummonAttack>(*left);
    EXPECT_TRUE(ComesToRest(*left) && ComesToRest(*right));
    EXPECT_GT(game.TakeErrors("enemy-spawn"), 0);

    boss->Stats()->SetHealth(0);
    game.Run(5);
    EXPECT_TRUE(game.IsWon());
    EXPECT_EQ(boss->GetComponent<SpriteRenderer>()->sprite, boss->emptySprite);
}

TEST_F(Boss, TheCheckpointsOfAnEarlierVictoryNeverKillANewBoss) {
    // The checkpoint is static and so outlives a boss. A new one starts with that many checkpoint
    // intervals of damage, and 100 of them must still leave it some health.
    BossBody::persistentHealthCheckpoint = 100;
    const auto next = game.Spawn("Templates/Boss/Dredger")->GetComponentInChildren<BossBody>();
    game.Step();
    EXPECT_GT(next->Stats()->Health(), 0);
}

TEST_F(Boss, RemovingTheBodyTakesAwayAnArmInFlightAndTheWarning) {
    const auto punch = Perform<BossPunchAttack>(*left);
    Perform<BossProjectileRainAttack>(*right);
    // An arm without a parent is no longer below the body in the scene, so it does not go away
    // merely as a child of the body.
    ASSERT_TRUE(game.RunUntil([&] { return !left->Owner().Parent(); }));
    ASSERT_TRUE(FindObject("Warning"));
    Destroy(boss->Owner());
    game.Step();
    EXPECT_FALSE(left || FindObject("Warning") || FindObject("Dredger"));
}

}
}
