/*
 * Starts a game in the middle of CrabsOnTheQuay, at the step where Bram turns glum, then enters
 * the step that cheers him up and checks his mood before and after.
 */
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/states/CharacterStateResolver.h"
#include "foundation/definitions/CharacterDef.h"
#include "quests/QuestEventNode.h"
#include "quests/QuestGraph.h"
#include "support/StartedGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// The save refers to active nodes by their index in the graph, not by name. An unknown step gives
// the node count, one past the last index.
int IndexOf(std::string_view step) {
    const auto& nodes = Content::Load<QuestGraph>("Assets/Quests/CrabsOnTheQuay")->Nodes();
    return static_cast<int>(std::ranges::find_if(nodes, [step](const auto& node) { return node->Name() == step; }) -
                            nodes.begin());
}

Ref<QuestEventNode> Step(std::string_view step) {
    return Content::Load<QuestGraph>("Assets/Quests/CrabsOnTheQuay")->Nodes().at(IndexOf(step)).As<QuestEventNode>();
}

bool BramIsGlum() {
    const Ref<Character> bram =
        EntityManager::Instance()->GetCharacterByDef(Content::Load<CharacterDef>("Resources/CharacterDefs/Bram"));
    return bram->stateResolver->HasState("mood_sad");
}

}

TEST(HarbourStory, BramIsGlumFromHisTornPaintingUntilEveryStripIsBack) {
    StartedGame game({"Quay", "default", [](SerializablePlayerData& data) {
                          data.questsAvailable = {"CrabsOnTheQuay"};
                          data.currentQuest = "CrabsOnTheQuay";
                          data.currentQuestNodes = {IndexOf("bram-is-glum")};
                      }});
    game.Run(0.5f);
    ASSERT_TRUE(BramIsGlum());
    EXPECT_TRUE(StartedGame::Data().permanentCharacterStates.empty()) << "a passing mood is not saved";
    // Entered directly, so whatever lies between the two steps need not be played; the half second
    // after it gives the mood time to change.
    Step("bram-cheers-up")->Enter();
    game.Run(0.5f);
    EXPECT_FALSE(BramIsGlum());
}

}
