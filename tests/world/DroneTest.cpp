/*
 * Follows the delivery drone from its start above the target, through landing, to its departure,
 * first by itself and then as a step of a quest. The drone is reached through a static instance
 * that refers to one at a time. References to a destroyed drone test as false, which is how the
 * tests see that it has gone.
 */
#include "characters/entities/Character.h"
#include "foundation/data/DataManager.h"
#include "quests/QuestEventNode.h"
#include "quests/QuestGraph.h"
#include "support/StartedGame.h"
#include "world/drone/DeliveryDrone.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {

using namespace Engine;

TEST(DeliveryDrone, LandsOnItsSpotGivesWayToTheNextAndFliesOff) {
    StartedGame game;
    const Vec3 spot = StartedGame::Player().Owner().Position() + Vec3(3, 0, 0);
    const Ref<DeliveryDrone> first = DeliveryDrone::Create();
    first->Initialize(spot);
    // The drone starts 12 units straight above its spot, and the landing below has to cover that
    // height within the limit of 6.
    EXPECT_EQ(first->Owner().Position(), spot + Vec3(0, 12, 0));
    int landings = 0;
    first->onLanded.Add(first.Get(), [&landings] { ++landings; });
    ASSERT_TRUE(game.RunUntil([&landings] { return landings == 1; }, 6));
    EXPECT_LT(Distance(first->Owner().Position(), spot), 0.01f);

    const Ref<DeliveryDrone> second = DeliveryDrone::Create();
    second->Initialize(spot + Vec3(1, 0, 0));
    // One frame is enough for the second drone to replace the first, which is destroyed although
    // it was still standing there.
    game.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(DeliveryDrone::instance, second);

    const Vec3 secondSpot = spot + Vec3(1, 0, 0);
    ASSERT_TRUE(game.RunUntil([&] { return Distance(second->Owner().Position(), secondSpot) < 0.01f; }, 6));
    second->Leave();
    // Looks in the middle of the departure: after 1.5 seconds the drone must still exist and be
    // more than 6 above the ground. It must be gone within one more second, and the static
    // reference with it.
    game.Run(1.5f);
    ASSERT_TRUE(second);
    EXPECT_GT(second->Owner().Position().y, spot.y + 6);
    ASSERT_TRUE(game.RunUntil([&second] { return !second; }, 1));
    EXPECT_FALSE(DeliveryDrone::instance);
}

TEST(DeliveryDrone, OdilesParcelSparklesAndIsOpenedOnlyOnceTheDroneHasLanded) {
    StartedGame game({"Quay", "default", [](SerializablePlayerData& data) {
                          const auto& nodes = Content::Load<QuestGraph>("Assets/Quests/CrabsOnTheQuay")->Nodes();
                          const auto isLanding = [](const auto& node) { return node->Name() == "drone-lands"; };
                          data.questsAvailable = {"CrabsOnTheQuay"};
                          data.currentQuest = "CrabsOnTheQuay";
                          // A save holds quest nodes as indices, so the index is worked out from
                          // the node's name, and reordering the graph does not matter. The node
                          // must exist, since a failed search would give an index past the end.
                          data.currentQuestNodes = {
                              static_cast<int>(std::ranges::find_if(nodes, isLanding) - nodes.begin())};
                      }});
    ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(DeliveryDrone::instance); }, 2));
    const Ref<DeliveryDrone> drone = DeliveryDrone::instance;
    bool landed = false;
    bool sparkled = false;
    // The skill is looked up at the moment of landing, which a check after the wait could not do.
    drone->onLanded.Add(drone.Get(), [&] {
        landed = true;
        EXPECT_THAT(StartedGame::Data().skillsUnlocked, testing::Not(testing::Contains("skill_nanoblaster")));
    });
    // Besides testing for the skill, each call notes whether the sparkle is showing. The flag
    // stays set once raised, because the sparkle or the drone may be gone by the time the skill
    // arrives.
    const auto unlocked = [&] {
        const Ref<SceneObject> sparkle = drone ? drone->Owner().Find("Delivered") : nullptr;
        sparkled = sparkled || (sparkle && sparkle->ActiveSelf());
        return Contains(StartedGame::Data().skillsUnlocked, "skill_nanoblaster");
    };
    ASSERT_TRUE(game.RunUntil(unlocked, 8));
    // Also proves that the handler ran; otherwise its check would have been skipped unnoticed.
    EXPECT_TRUE(landed);
    EXPECT_TRUE(sparkled);
}

}
