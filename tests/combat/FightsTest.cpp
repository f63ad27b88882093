#include "combat/FightGame.h"
#include "combat/boss/BossArm.h"
#include "combat/boss/BossAttack.h"
#include "combat/boss/BossBody.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <set>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using Device = FightGame::Device;

class Fights : public testing::TestWithParam<Device> {};

TEST_P(Fights, AWaveOfEachCrabIsWonAtTheFirstTry) {
    for (const char* crab : {"Biter", "Shooter", "Splitter"}) {
        FightGame game(FightGame::Wave(crab, 4), GetParam());
        QuestPlayer player(game, GetParam());
        ASSERT_TRUE(player.PlayUntil([&game] { return game.IsWon() || game.Player().destroyed; }, 90)) << crab;
        EXPECT_TRUE(game.IsWon()) << crab;
        EXPECT_FALSE(SceneManager::Instance()->isInCombat);
    }
}

TEST_P(Fights, AWaveIsLostTwiceAndThenWon) {
    FightGame game(FightGame::Wave("Biter", 3), GetParam());
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(game.Lose());
        game.Step(2);
        EXPECT_EQ(Count(game.Enemies()), 3);
        EXPECT_EQ(game.Player().Stats()->Health(), game.Player().Stats()->MaxHealth());
    }
    EXPECT_TRUE(QuestPlayer(game, GetParam()).PlayUntil(FightGame::IsWon, 90));
}

TEST_P(Fights, TheBossIsLostOnceAndThenBeatenFromItsCheckpoint) {
    FightGame game(FightGame::Boss(), GetParam());
    QuestPlayer player(game, GetParam());
    std::set<std::string> attacksSeen;
    const auto noteAttacks = [&attacksSeen] {
        for (const Ref<BossAttack>& attack : FindComponents<BossAttack>()) {
            if (attack->IsRunning())
                attacksSeen.insert(typeid(*attack.Get()).name());
        }
    };

    ASSERT_TRUE(player.PlayUntil([&] { return noteAttacks(), BossBody::persistentHealthCheckpoint == 2; }));
    player.LetGo();
    ASSERT_TRUE(game.RunUntil([&] { return noteAttacks(), game.Player().destroyed; }, 300));
    ASSERT_TRUE(game.RunUntil([&game] { return !game.Player().destroyed; }));
    game.Step(3);

    ASSERT_EQ(Count(FindComponents<BossArm>()), 2);
    const Ref<BossBody> boss = FindComponent<BossBody>();
    const int remembered = 2 * boss->damageCheckpointInterval;
    EXPECT_NEAR(boss->Stats()->MaxHealth() - boss->Stats()->Health(), remembered, remembered / 4);

    ASSERT_TRUE(player.PlayUntil([&] { return noteAttacks(), game.IsWon(); }));
    EXPECT_EQ(Count(attacksSeen), 3);
    game.Run(5);
    EXPECT_EQ(boss->GetComponent<SpriteRenderer>()->sprite, boss->emptySprite);
    EXPECT_FALSE(boss->lifeBars->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(ByDevice, Fights, testing::Values(Device::Keyboard, Device::Gamepad, Device::Touch));

}
}
