/*
 * Plays small quests, written as JSON node lists, in a simulated game and checks what the quest
 * manager and the content validator make of them. The quest manager tests begin, reset, restart or
 * resume a quest, then read two records: the entries that probe nodes noted, in order, and the
 * names of the nodes still active. Taking the entries also clears them, so a later check sees just
 * what happened since. The validator tests write content with deliberate faults, run the validator
 * over it and count the messages that contain a given text. Saved games name nodes by their
 * position in the quest's list, where the start node is 0.
 */
#include "characters/EntityManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "quests/ObjectiveTrigger.h"
#include "quests/QuestGame.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds a saved game in the Yard whose quest stands at the given positions. Position 1 is thus
// the first node that a test writes itself, since 0 is the start node. The edit captures by value
// because it runs after this function has returned and its parameters are gone.
SaveSetup SavedAt(std::vector<int> positions, std::string quest = "Trial") {
    return {.region = "Yard", .edit = [=](SerializablePlayerData& data) {
                data.currentQuest = quest;
                data.currentQuestNodes = positions;
            }};
}

// Entering a node follows its exits before the next sibling gets its turn: "a" passes at once, so
// "a1" and "a2" are entered before "b". Probes without "passes" stay active, which leaves a1, a2
// and b in the order of their entry.
TEST(QuestOrder, AChainIsEnteredDepthFirst) {
    QuestGame game(R"(
        {"name": "first", "type": "Probe", "passes": true, "exit": ["a", "b"]},
        {"name": "a", "type": "Probe", "passes": true, "exit": ["a1", "a2"]},
        {"name": "b", "type": "Probe"}, {"name": "a1", "type": "Probe"}, {"name": "a2", "type": "Probe"})");
    game.Begin();
    EXPECT_THAT(game.TakeEntries(), ElementsAre("first", "a", "a1", "a2", "b"));
    EXPECT_THAT(game.ActiveNames(), ElementsAre("a1", "a2", "b"));
    EXPECT_EQ(game.Quests().currentQuest, game.Trial());
}

// The exits name "twice" at both ends of the list. The second entry replaces the first, so the
// node moves behind "other" among the active nodes, and one run finishes instead of two. A single
// exit must then release the input; a lock counted once per entry would still hold it.
TEST(QuestOrder, ANodeEnteredTwiceRunsOnceAndHoldsOneLock) {
    QuestGame game(R"(
        {"name": "first", "type": "Probe", "passes": true, "exit": ["twice", "other", "twice"]},
        {"name": "twice", "type": "Probe", "locksInput": true}, {"name": "other", "type": "Probe"})");
    game.Begin();
    game.Run(2);
    EXPECT_THAT(game.ActiveNames(), ElementsAre("other", "twice"));
    EXPECT_EQ(game.NodeNamed<Probe>("twice").finishedRuns, 1);
    EXPECT_TRUE(game.IsLocked());
    game.NodeNamed("twice").Exit();
    EXPECT_FALSE(game.IsLocked());
}

// Both walks over the active nodes meet a node that changes the list under them: entering
// "remover" takes "older" and "newer" out, and leaving "newer" brings "joiner" in. An iterator or
// a fixed count held across that step would no longer match the list.
TEST(QuestOrder, WalksSurviveAListThatChanges) {
    QuestGame game(R"(
        {"name": "first", "type": "Probe", "passes": true, "exit": ["older", "remover", "newer"]},
        {"name": "older", "type": "Probe"},
        {"name": "remover", "type": "Probe", "onEntry": ["older", "newer"]},
        {"name": "newer", "type": "Probe", "exit": "joiner"},
        {"name": "joiner", "type": "Probe"})");
    // Fills the list directly instead of entering the nodes, so that their order is exact and no
    // exit is followed. Entries left from earlier steps are dropped, and the next check starts
    // from nothing.
    const auto activateOnly = [&game](std::initializer_list<std::string_view> names) {
        game.Quests().activeQuestNodes.clear();
        for (const std::string_view name : names)
            game.Quests().activeQuestNodes.emplace_back(game.NodeNamed(name));
        game.TakeEntries();
    };
    game.Begin();

    // The restart walks forwards: "older" is entered, then "remover", which removes "newer" before
    // its turn comes. "newer" is therefore absent from the entries, and "joiner" appears once,
    // from the exit of "newer", without being restarted as well.
    activateOnly({"older", "remover", "newer"});
    game.Quests().RestartCurrentNodesCoroutines();
    EXPECT_THAT(game.TakeEntries(), ElementsAre("older", "remover", "joiner"));

    // The scene walk runs backwards: "newer" and "remover" are told of the scene, and by then
    // "older" is gone and is never told. "joiner" comes in during the walk and has an ordinary
    // entry but no scene entry.
    activateOnly({"older", "remover", "newer"});
    SceneManager::Instance()->StartRoutine(game.Quests().InitializeActiveQuestNodes());
    game.Run(0.5f);
    EXPECT_THAT(game.TakeEntries(), ElementsAre("scene newer", "scene remover", "joiner"));
    EXPECT_THAT(game.ActiveNames(), ElementsAre("remover", "joiner"));
}

// An objective of a side quest, say, that is open beside the fight.
TEST(QuestManager, ARestartLeavesTheNodesOfOtherQuestsAlone) {
    // The second quest has a node that places a trigger in the world, which makes a wrong restart
    // countable: entering the node again would place another trigger beside the first.
    const std::string other = "Assets/Quests/Other";
    GameSetup setup;
    setup.files[other + ".json"] = R"({"type": "QuestGraph", "questId": "Other", "nodes": [
        {"name": "start", "type": "QuestStart", "exit": "there"}, {"name": "there", "type": "ArriveAt",
        "regionDef": "Assets/Regions/Yard", "positionMarker": "practice"}]})";
    QuestGame game(R"({"name": "first", "type": "Probe"})", {.region = "Yard", .extraQuests = {other}}, setup);
    QuestEventNode& there = *Content::Load<QuestGraph>(other)->FindNode("there").As<QuestEventNode>();
    // Entered directly, so its objective is open although the trial is the quest that gets begun.
    there.Enter();
    const auto triggersOfThere = [&there] {
        return std::ranges::count_if(FindComponents<ObjectiveTrigger>(),
                                     [&](const auto& trigger) { return trigger->questNode == &there; });
    };
    ASSERT_EQ(triggersOfThere(), 1);
    game.Begin();
    game.TakeEntries();

    // The probe's new entry proves that the restart did run; the trigger count staying at 1 proves
    // that it passed over the node of the other quest.
    game.Quests().RestartCurrentNodesCoroutines();
    EXPECT_THAT(game.TakeEntries(), ElementsAre("first"));
    EXPECT_EQ(triggersOfThere(), 1);
}

// The reset comes while "first" is waiting and holds the input. The time run afterwards would let
// a surviving wait go on to "after", so the empty entries show that its routine was stopped and
// not merely taken off the list.
TEST(QuestManager, TheResetStopsNodesAndGivesTheInputBack) {
    QuestGame game(R"({"name": "first", "type": "WaitSeconds", "exit": "after"}, {"name": "after", "type": "Probe"})");
    game.Begin();
    ASSERT_TRUE(game.IsLocked());

    game.Quests().ResetAllAvailableQuests();
    game.Run(2);
    EXPECT_FALSE(game.IsLocked());
    EXPECT_FALSE(CharacterInputManager::Instance()->IsInputHidden());
    EXPECT_FALSE(game.Quests().currentQuest);
    EXPECT_THAT(game.ActiveNames(), ElementsAre("start"));
    EXPECT_THAT(game.TakeEntries(), IsEmpty());
}

// A save node is stored as active itself, and resuming passes through it to its exit. The nodes
// beside it are stored too and come back as they were.
TEST(QuestManager, AResumedGameGoesOnAfterItsSavePoint) {
    QuestGame game(R"(
        {"name": "first", "type": "Probe", "passes": true, "exit": ["beside", "save"]},
        {"name": "beside", "type": "Probe"},
        {"name": "save", "type": "SaveProgress", "exit": "after"},
        {"name": "after", "type": "Probe"})");
    game.Begin();
    // Counting from the start node at 0, "first" is 1, "beside" is 2 and "save" is 3. "after"
    // would be 4, but it is entered only once the save has been written.
    EXPECT_THAT(game.Data().currentQuestNodes, ElementsAre(2, 3));

    game.Restart();
    EXPECT_THAT(game.ActiveNames(), ElementsAre("beside", "after"));
    EXPECT_EQ(game.Quests().currentQuest, game.Trial());
}

// The quest has two nodes, so just 0 and 1 are valid positions. Bad ones are dropped singly, and
// the quest is given up only when none is left or when its name is unknown; then the game falls
// back to the start nodes.
TEST(QuestManager, SavedPositionsOutsideTheQuestAreSkipped) {
    const std::string nodes = R"({"name": "first", "type": "Probe"})";
    {
        // Of 7, 1 and -1 only 1 names a node, hence two log lines and "first" active. The braces
        // end this game before the next is made, as the managers are reached through one shared
        // instance.
        QuestGame game(nodes, SavedAt({7, 1, -1}));
        EXPECT_THAT(game.ActiveNames(), ElementsAre("first"));
        EXPECT_EQ(game.CountLogged("has no node"), 2);
    }
    {
        // With no usable position the quest must not stay current, or it would count as being
        // played with nothing active.
        QuestGame game(nodes, SavedAt({7}));
        EXPECT_THAT(game.ActiveNames(), ElementsAre("start"));
        EXPECT_FALSE(game.Quests().currentQuest);
    }
    QuestGame game(nodes, SavedAt({1}, "Gone"));
    EXPECT_EQ(game.TakeErrors("saved quest Gone not found"), 1);
    EXPECT_THAT(game.ActiveNames(), ElementsAre("start"));
}

// Positions 1 and 3 resume "first" and "travel" together, while "call" follows from the exit of
// "first". These nodes need the camera, the characters and the markers of the region, so they can
// finish only once it has loaded. Bram must be there exactly once: moving him may not leave a
// second one behind.
TEST(QuestManager, ResumedNodesWaitForTheWorld) {
    QuestGame game(R"(
        {"name": "first", "type": "ShakeCamera", "duration": 0.1, "exit": "call"},
        {"name": "call", "type": "MoveCharacterToPosition", "character": "Resources/CharacterDefs/Bram",
         "targetRegion": "Assets/Regions/Yard", "targetPositionMarkerTag": "beach", "moveType": "Instant"},
        {"name": "travel", "type": "TeleportToPosition", "region": "Assets/Regions/Yard", "positionMarkerId": "lawn"})",
                   SavedAt({1, 3}));
    game.AwaitArrival();
    EXPECT_THAT(game.ActiveNames(), IsEmpty());
    EXPECT_EQ(EntityManager::Instance()->GetAllCharactersByName("Bram").size(), 1u);
    EXPECT_LT(Distance(game.Player().Owner().Position2D(), SceneManager::Instance()->GetMarkerPositionByName("lawn")),
              0.1f);
}

// Completion does not bar a quest from being offered again. The second unlock finds the quest
// already on offer and changes nothing, so the saved list holds its name once and the start node
// is active once.
TEST(QuestManager, AnEndedQuestCanBeUnlockedAgainButOnlyOnce) {
    QuestGame game(R"({"name": "first", "type": "QuestEnd", "showNotification": false})");
    game.Begin();
    game.Step(3);
    EXPECT_TRUE(game.Quests().IsQuestCompleted(game.Trial()));
    EXPECT_TRUE(game.Quests().CanUnlockQuest(game.Trial()));
    EXPECT_FALSE(game.IsLocked());

    game.Quests().UnlockQuest(game.Trial());
    game.Quests().UnlockQuest(game.Trial());
    EXPECT_THAT(game.Data().questsAvailable, ElementsAre("Trial"));
    EXPECT_THAT(game.ActiveNames(), ElementsAre("start"));
}

// The trial packs one fault or more into its nodes, and the misnamed quest adds faults of a whole
// file. The first node's single choice list leads to all the others but "orphan", so that they
// count as reached and no further messages arise.
TEST(QuestCheck, NamesEachAuthoringFault) {
    GameSetup setup = QuestGame::SetupFor(R"(
        {"name": "first", "type": "DialogueEventNode", "voiceAudio": "vo-unheard", "choices": ["Yes", "No"],
         "choice1": ["walk", "effect", "pose", "forget", "look", "glance", "pause", "stand"],
         "text": "Hello, <player>."},
        {"name": "walk", "type": "ArriveAt", "regionDef": "Assets/Regions/Yard", "positionMarker": "chart-table"},
        {"name": "effect", "type": "CreateFX", "fxPrefabName": "fxp_unseen"},
        {"name": "pose", "type": "SetCharacterState", "state": "unstruck"},
        {"name": "forget", "type": "RemoveSceneState", "stateTag": "never-added"},
        {"name": "look", "type": "SetCameraFocus", "positionMarkerId": "nowhere"},
        {"name": "glance", "type": "SetCameraFocus", "positionMarkerId": "lawm"},
        {"name": "pause", "type": "WaitSeconds", "locksInput": true, "hideInput": false},
        {"name": "stand", "type": "ArriveAt", "title": "Stand", "regionDef": "Assets/Regions/Yard",
         "positionMarker": "lawn"},
        {"name": "orphan", "type": "CommentNode"})");
    setup.files["Assets/Quests/Misnamed.json"] = R"({"type": "QuestGraph", "questId": "Other", "nodes": []})";
    HeadlessGame game(setup);
    Validator(GetSystem<ContentLibrary>()).CheckEverything();

    // Adjacent string literals join into one expected text, so the commas alone separate the
    // faults: dropping one would merge two of them. The Yard text stops after an opening quote to
    // leave the scene's own markers open. "lawm" is close enough to "lawn" for a suggestion, while
    // "nowhere" gets the advice to add a marker.
    for (const char* fault :
         {"vo-unheard", "choice 2 has no connection",
          "Yard has no marker \"chart-table\"; its scene Scenes/Worlds/Yard has \"", "nodes.walk: radius is not set",
          "nodes.stand: radius is not set", "fxp_unseen", "unstruck", "character is not set",
          R"(nodes.forget.stateTag: there is no state "never-added": a quest makes it with a )"
          R"(node {"type": "AddSceneState", "stateTag": "never-added"})",
          R"(nodes.pause: "locksInput" does nothing on this node, whose own "lockInput" decides)",
          "no region has a marker \"nowhere\": add one with that label",
          "no region has a marker \"lawm\": did you mean \"lawn\", which Scenes/Worlds/Yard has?",
          R"(nodes.stand: the node has no "exit", so nothing reaches "orphan")",
          R"(nodes.first: the line shows "<player>" as it stands: the player's name is written )"
          R"("<Player>")",
          "questId differs", "has no QuestStart", "nodes.walk: the objective has no title",
          "add \"Assets/Quests/Trial\" to \"quests\" in Templates/Managers/DataManager.json"})
        EXPECT_EQ(game.TakeErrors(fault), 1) << fault;
    EXPECT_EQ(game.TakeErrors("the game never loads this quest"), 1) << "Misnamed";
    // Both quests lack a level, the trial and the misnamed one.
    EXPECT_EQ(game.TakeErrors("the quest names no level"), 2);
}

TEST(QuestCheck, NamesAListedQuestThatNothingOffers) {
    // A second data manager lists the trial; an opener, when there is one, unlocks it.
    const std::string opener = R"({"type": "QuestGraph", "questId": "Opener", "nodes": [
        {"name": "start", "type": "QuestStart", "exit": "unlock"},
        {"name": "unlock", "type": "UnlockQuest", "questToUnlock": "Assets/Quests/Trial"}]})";
    // The same content is checked without and with the opener, so the unlocking node is the only
    // thing that can account for the difference.
    for (const bool hasOpener : {false, true}) {
        GameSetup setup = QuestGame::SetupFor(R"({"name": "first", "type": "QuestEnd", "showNotification": false})");
        setup.files["Templates/Managers/TrialData.json"] =
            R"({"type": "Template", "components": {"DataManager": {"quests": ["Assets/Quests/Trial"]}}})";
        if (hasOpener)
            setup.files["Assets/Quests/Opener.json"] = opener;
        HeadlessGame game(setup);
        // Only the trial is checked, yet the opener must count: whether a quest is offered depends
        // on the nodes of other quests.
        Validator(GetSystem<ContentLibrary>()).Check({"Assets/Quests/Trial"});
        game.TakeErrors("the quest names no level");
        EXPECT_EQ(game.TakeErrors(R"(nothing offers this quest: add a node {"type": "UnlockQuest", "questToUnlock": )"
                                  R"("Assets/Quests/Trial"} to the quest that comes before it)"),
                  hasOpener ? 0 : 1)
            << hasOpener;
    }
}

}
}

namespace Brindlecove::Testing {
namespace {

// The start node lies in the Yard, from which the validator works out the level to suggest. The
// whole message is compared, so the advice has to name that level by its path.
TEST(QuestCheck, GivesAQuestWithoutALevelThatOfTheRegionWhereItStarts) {
    HeadlessGame game({.files = {{"Assets/Quests/Levelless.json", R"({"type": "QuestGraph", "questId": "Levelless",
        "nodes": [{"name": "start", "type": "QuestStart", "regionDef": "Assets/Regions/Yard", "positionMarker": "lawn"}]})"}}});
    Validator(GetSystem<ContentLibrary>()).Check({"Assets/Quests/Levelless"});
    EXPECT_EQ(game.TakeErrors(R"(Levelless.json: the quest names no level: give it "level": )"
                              R"("Resources/LevelDefs/Level 0", the level whose regions it plays in)"),
              1);
    game.TakeErrors("the game never loads this quest");
}

// "second" has no exit, which cuts off "third", "fourth" and "the-end". That makes one message, at
// the node to mend: "third" is named as the next in the list and the other two are counted.
// "stray" is reported separately because even a mended "second" would not lead to it.
TEST(QuestCheck, NamesTheNodeThatLacksItsExitOnceForAllThatItCutsOff) {
    QuestGame game(R"(
        {"name": "first", "type": "CommentNode", "exit": "second"},
        {"name": "second", "type": "CommentNode"},
        {"name": "third", "type": "CommentNode", "exit": "fourth"},
        {"name": "fourth", "type": "CommentNode", "exit": "the-end"},
        {"name": "stray", "type": "CommentNode", "exit": "the-end"},
        {"name": "the-end", "type": "QuestEnd", "showNotification": false},
        {"name": "third", "type": "CommentNode"})");
    Validator(GetSystem<ContentLibrary>()).Check({"Assets/Quests/Trial"});
    // The second "third" is reported for its name alone and does not raise the count of 2 in the
    // next message.
    EXPECT_EQ(game.TakeErrors(R"(nodes.third: another node is named "third" already, and exits lead to the first of )"
                              "them: give this one a name of its own"),
              1);
    EXPECT_EQ(game.TakeErrors(R"(nodes.second: the node has no "exit", so nothing reaches "third", the node after it )"
                              R"(in the list, nor the 2 nodes after it: give it "exit": "third")"),
              1);
    EXPECT_EQ(game.TakeErrors(R"(nothing reaches the node "stray")"), 1);
    // True of this quest but beside the point, so these messages are taken without checking how
    // many there are.
    game.TakeErrors("nothing offers this quest");
    game.TakeErrors("the quest names no level");
}

// The two quests differ only in the type of "first"; names, exits and Pip's line stay the same.
// The complaint must vanish as soon as a node before the line expands the party.
TEST(QuestCheck, CompanionsStepOutOnceAtLeastInAQuestInWhichTheySpeak) {
    const std::string line = R"({"name": "aside", "type": "DialogueEventNode",
        "speaker": "Resources/CharacterDefs/Pip", "text": "Psst.", "exit": "the-end"},
        {"name": "the-end", "type": "QuestEnd", "showNotification": false})";
    for (const bool stepsOut : {false, true}) {
        const std::string nodes = (stepsOut ? R"({"name": "first", "type": "ExpandParty", "exit": "aside"},)"
                                            : R"({"name": "first", "type": "CommentNode", "exit": "aside"},)") +
                                  line;
        QuestGame game(nodes);
        Validator(GetSystem<ContentLibrary>()).Check({"Assets/Quests/Trial"});
        EXPECT_EQ(game.TakeErrors("nodes.aside: Pip speaks here, but the companions never step out of the player in "
                                  "this quest"),
                  stepsOut ? 0 : 1)
            << stepsOut;
        game.TakeErrors("nothing offers this quest");
        game.TakeErrors("the quest names no level");
    }
}

}
}
