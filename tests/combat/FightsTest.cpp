/*
 * Lets a scripted player fight whole battles, with the keyboard, a gamepad and touch, and checks
 * that they can be won, lost and taken up again. FightGame sets up the fight, and QuestPlayer
 * plays it until a condition holds or the time is up. To lose on purpose, a test runs the game
 * without that player or lets go of its controls. The fight on the beach comes from a real quest
 * instead, and there a single held button has to be enough.
 */
#include "combat/FightGame.h"
#include "combat/boss/BossArm.h"
#include "combat/boss/BossAttack.h"
#include "combat/boss/BossBody.h"
#include "engine/render/SpriteRenderer.h"
#include "quests/QuestGraph.h"

#include <gtest/gtest.h>

#include <set>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using Device = FightGame::Device;

// The device goes both to the game, which picks its platform by it, and to the scripted player,
// which has to use the same controls.
class Fights : public testing::TestWithParam<Device> {};

TEST_P(Fights, AWaveOfEachCrabIsWonAtTheFirstTry) {
    for (const char* crab : {"Biter", "Shooter", "Splitter"}) {
        FightGame game(FightGame::Wave(crab, 4), GetParam());
        QuestPlayer player(game, GetParam());
        // A fall ends the wait as well, so a lost fight is reported at once and not after 90 s;
        // the next check then tells victory from defeat.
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
        // Exactly three: the survivors of the lost attempt must be gone, not mixed with the new
        // wave.
        EXPECT_EQ(Count(game.Enemies()), 3);
        EXPECT_EQ(game.Player().Stats()->Health(), game.Player().Stats()->MaxHealth());
    }
    // The scripted player is made only now, because it must not fight while the attempts above are
    // to be lost.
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

    // The comma notes the running attacks at every check and then yields the condition on its
    // right. The stop comes when the second checkpoint is reached.
    ASSERT_TRUE(player.PlayUntil([&] { return noteAttacks(), BossBody::persistentHealthCheckpoint == 2; }));
    // With the controls released the player no longer fights, and the boss can win.
    player.LetGo();
    ASSERT_TRUE(game.RunUntil([&] { return noteAttacks(), game.Player().destroyed; }, 300));
    ASSERT_TRUE(game.RunUntil([&game] { return !StartedGame::Player().destroyed; }));
    game.Step(3);

    ASSERT_EQ(Count(FindComponents<BossArm>()), 2);
    // Fetched after the restart, which brought a new boss. The count of two arms above shows that
    // the old one left none behind.
    const Ref<BossBody> boss = FindComponent<BossBody>();
    const int remembered = 2 * boss->damageCheckpointInterval;
    // The new boss starts with the damage of two checkpoints. With an interval of 50, say, that is
    // 100, and anything from 75 to 125 passes.
    EXPECT_NEAR(boss->Stats()->MaxHealth() - boss->Stats()->Health(), remembered, remembered / 4);

    ASSERT_TRUE(player.PlayUntil([&] { return noteAttacks(), game.IsWon(); }));
    // The names were gathered over both attempts, so an attack seen before the defeat counts too.
    EXPECT_EQ(Count(attacksSeen), 3);
    game.Run(5);
    EXPECT_EQ(boss->GetComponent<SpriteRenderer>()->sprite, boss->emptySprite);
    EXPECT_FALSE(boss->lifeBars->ActiveSelf());
}

// Tight under a boiler, every shot puffs out as it leaves the hand, whichever way the player turns towards the crab. A
// player who sees that steps out towards it, and wins.
TEST_P(Fights, AFighterWhoseShotsDieAtTheHandStepsOutAndWins) {
    // The crab appears at the player's own marker and is held on standby, so it does not act
    // before the boiler and the crab have been put in place.
    FightGame game({"Quay", "fight-a", R"("type": "DefeatEnemies", "enemyDef": "Resources/CharacterDefs/Biter",
        "count": 1, "spawnpointId": "fight-a", "cameraPositionMarkerId": "fight-a", "startOnStandby": true)"},
                   GetParam());
    ASSERT_TRUE(game.RunUntil([] { return !FightGame::Enemies().empty(); }));
    const Vec2 feet = game.Player().Owner().Position2D();
    // The boiler's foot stands just clear of the player's head, and reaches past the hand on either side.
    const Ref<SceneObject> boiler = game.Spawn("Templates/Scenery/Boiler");
    boiler->SetPosition(Vec3(feet + Vec2(0, 0.62f), 0));
    boiler->SetLocalScale(Vec2(3, 1));
    const Ref<Character> crab = FightGame::Enemies().front();
    crab->Owner().SetPosition(Vec3(feet + Vec2(3, 0), 0));
    game.Step();
    EXPECT_TRUE(QuestPlayer(game, GetParam()).PlayUntil(FightGame::IsWon, 30));
    // A win from the starting place would mean that the shots got past the boiler after all.
    EXPECT_GT(Distance(game.Player().Owner().Position2D(), feet), 1) << "the player never stepped out";
}

/// The harbour's second quest, resumed where it sends the player from the quay to the beach.
SaveSetup OnTheWayToTheBeach() {
    const auto resume = [](SerializablePlayerData& data) {
        const auto& nodes = Content::Load<QuestGraph>("Assets/Quests/CrabsOnTheQuay")->Nodes();
        // The node is found by its name, so the save still fits when nodes are added before it.
        // The name has to exist in the quest, as its position becomes the index of the current
        // node.
        const auto walk = std::ranges::find(nodes, "to-the-beach", [](const Ref<Node>& node) { return node->Name(); });
        data.skillsUnlocked = data.skillsActive = {"skill_nanoblaster"};
        data.levelsUnlocked = {"Level 0", "Level 1"};
        data.questsAvailable = {"CrabsOnTheQuay"};
        data.currentQuest = "CrabsOnTheQuay";
        data.currentQuestNodes = {static_cast<int>(walk - nodes.begin())};
    };
    return {"Quay", "game-1", resume, {"Assets/Quests/CrabsOnTheQuay"}};
}

TEST(BeachFight, TheCrabsAppearAcrossTheSandAndABeginnerWhoHoldsTheButtonWinsWithinAFewTries) {
    constexpr float apart = 4;
    constexpr int tries = 3;
    StartedGame game(OnTheWayToTheBeach());
    ASSERT_TRUE(QuestPlayer(game, Device::Keyboard).PlayUntil([] { return !FightGame::Enemies().empty(); }, 60));
    for (const Ref<Character>& crab : FightGame::Enemies())
        EXPECT_GT(Distance(crab->Owner().Position2D(), game.Player().Owner().Position2D()), apart);

    int defeats = 0;
    game.hands.Press(Key::Z);
    // Ends with the fight or at the third defeat. The button stays down throughout, also over the
    // restarts.
    while (SceneManager::Instance()->isInCombat && defeats < tries) {
        ASSERT_TRUE(
            game.RunUntil([] { return StartedGame::Player().destroyed || !SceneManager::Instance()->isInCombat; }, 60));
        // The wait above ends with a fall or with the end of the fight. Only a fall counts as a
        // try, and the next one begins once the player is back.
        if (game.Player().destroyed) {
            ++defeats;
            ASSERT_TRUE(game.RunUntil([] { return !StartedGame::Player().destroyed; }));
        }
    }
    // Two defeats and a win at the third try still pass.
    EXPECT_LT(defeats, tries);
}

// The four parameterised tests run once per device; the fight on the beach is a plain test and
// runs with the keyboard alone.
INSTANTIATE_TEST_SUITE_P(ByDevice, Fights, testing::Values(Device::Keyboard, Device::Gamepad, Device::Touch));

}
}
