/*
 * Enters quest nodes of many types in a running game and checks which exits they take, when they
 * finish and what they leave behind. Most tests splice JSON fragments into a quest that ends in
 * two probe nodes, "yes" and "no", and read the entries to see which was reached. Some let a
 * simulated player do the walking and the key presses, while others enter nodes or raise events
 * directly to fix the moment. The fights, the minigame and the objectives with triggers are also
 * checked for leftovers after an end, a defeat or a reset.
 */
#include "characters/EntityManager.h"
#include "characters/camera/CameraController2D.h"
#include "combat/boss/BossBody.h"
#include "engine/ui/controls/Button.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/ManagedAudio.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/inventory/InventoryManager.h"
#include "minigames/framework/MinigameManager.h"
#include "quests/ObjectiveTrigger.h"
#include "quests/QuestGame.h"
#include "quests/dialogue/DialogueSystem.h"
#include "quests/nodes/objectives/CombatObjectives.h"
#include "support/players/MenuPlayer.h"
#include "support/players/QuestPlayer.h"
#include "ui/UIManager.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "ui/inventory/HotbarController.h"
#include "ui/notifications/NotificationPages.h"
#include "ui/notifications/NotificationsController.h"
#include "world/effects/FX.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

const SaveSetup inTheYard{.region = "Yard"};
// A run of fields without braces: the caller puts a comma before it and closes the node with "}"
// after it.
const std::string atPractice = R"("regionDef": "Assets/Regions/Yard", "positionMarker": "practice", "radius": 1)";
// Begins with a comma because it is appended to a list that already has a node. These probes do
// not pass, so they stay active once entered and can be waited for.
const std::string probes = R"(, {"name": "yes", "type": "Probe"}, {"name": "no", "type": "Probe"})";

// Resumes the trial at position 1, the node after the start node, so the tests that use it need no
// Begin.
SaveSetup SavedAtFirst(std::string region) {
    return {.region = std::move(region), .edit = [](SerializablePlayerData& data) {
                data.currentQuest = "Trial";
                data.currentQuestNodes = {1};
            }};
}

// Has a player at the keyboard play on until "yes" is active, or gives up at the limit of 30.
// Since "yes" stays active, the check cannot miss the moment.
bool ReachesYes(QuestGame& game) {
    return QuestPlayer(game, QuestPlayer::Device::Keyboard)
        .PlayUntil([&game] { return game.NodeNamed("yes").IsActive(); }, 30);
}

// Compares the node behind each trigger and not its place or kind, so triggers of other nodes at
// the same marker are left out.
int TriggersOf(const QuestEventNode& node) {
    return static_cast<int>(std::ranges::count_if(
        FindComponents<ObjectiveTrigger>(), [&node](const auto& trigger) { return trigger->questNode == &node; }));
}

// Sets the player down without walking there. The frames afterwards give physics time to notice
// the contacts that begin or end with the jump.
void PutPlayerAt(QuestGame& game, std::string_view marker) {
    game.Player().Owner().SetPosition(SceneManager::Instance()->GetMarkerPositionByName(marker));
    game.Step(5);
}

// Tries the branching nodes one after another in a single game. "first" gives one oil can, which
// decides the item cases: an amount of 1 is met, an amount of 2 is not.
TEST(FlowNodes, TakeTheRightOutputs) {
    struct Case {
        std::string fields;
        std::vector<std::string> entered;
    };
    const std::string branches = R"(, "exit": "yes", "falseExit": "no")";
    const std::string draws = R"("type": "RandomFlow", "randOutput1": "yes", "randOutput2": "no")";
    const std::string hasCans = R"("type": "HasItem", "item": "Resources/ResourceItemDefs/OilCan")";
    // No quest ids count as all completed. A condition that fails without a "falseExit" leads
    // nowhere. A draw without weights takes its second output, and "exit" is followed in addition
    // to the drawn output, after it. Repeat enters once at the start and then "times" more: 2
    // repeats at 0.2 seconds make three entries, the last at about 0.4.
    const std::vector<Case> cases = {
        {R"("type": "HasCompletedQuests")" + branches, {"yes"}},
        {R"("type": "HasCompletedQuests", "questIds": ["Trial"])" + branches, {"no"}},
        {hasCans + branches, {"yes"}},
        {hasCans + R"(, "amount": 2)" + branches, {"no"}},
        {hasCans + R"(, "amount": 2, "exit": "yes")", {}},
        {draws, {"no"}},
        {draws + R"(, "outputWeight1": 1, "exit": "no")", {"yes", "no"}},
        {R"("type": "Repeat", "times": 2, "interval": 0.2, "exit": "yes")", {"yes", "yes", "yes"}},
        {R"("type": "Repeat", "times": 0, "exit": "yes")", {"yes"}},
        {R"("type": "DeactivateNode", "exit": "yes", "deactivationPort": "no")", {}},
    };
    std::string nodes =
        R"({"name": "first", "type": "GiveResourceItem", "resourceItem": "Resources/ResourceItemDefs/OilCan"})" +
        probes;
    // Names the cases "0", "1" and so on, to be found by index later. Doubled braces are how the
    // format string writes a literal brace.
    for (int index = 0; index < Count(cases); ++index)
        nodes += fmt::format(R"(, {{"name": "{}", {}}})", index, cases[index].fields);
    QuestGame game(nodes, inTheYard);
    game.Begin();

    for (int index = 0; index < Count(cases); ++index) {
        game.NodeNamed(std::to_string(index)).Enter();
        // Half a second covers the slowest case, whose last repeat comes after about 0.4 seconds.
        // Taking the entries afterwards keeps one case out of the next.
        game.Run(0.5f);
        EXPECT_EQ(game.TakeEntries(), cases[index].entered) << cases[index].fields;
    }
}

// An arrival has to be a new contact. The player is put on the marker before the node is entered,
// so the trigger appears around someone who never walked in, and a whole second must pass without
// the exit being taken.
TEST(PlaceObjectives, IgnoreAPlayerWhoAlreadyStandsThere) {
    QuestGame game(R"({"name": "first", "type": "ArriveAt", "exit": "yes", )" + atPractice + "}" + probes, inTheYard);
    PutPlayerAt(game, "practice");
    // Not every frame has a physics step, and the contact has to be found before the trigger is armed.
    ASSERT_TRUE(game.RunUntil([] { return Time::FixedStepFraction() > 0.5f; }));
    game.NodeNamed("first").Enter();
    game.Run(1);
    EXPECT_THAT(game.TakeEntries(), IsEmpty());
}

TEST(PlaceObjectives, AreMetOnceHoweverManyTriggersTheyPlaced) {
    // The element type is std::string because the quest text is built with +, which does not join
    // two plain literals held as pointers.
    for (const std::string type : {"ArriveAt", "InteractWith"}) {
        QuestGame game(R"({"name": "first", "exit": "yes", "type": ")" + type + "\", " + atPractice + "}" + probes,
                       inTheYard);
        game.Begin();
        // Restarting enters the node again without leaving it first, so it places a second trigger
        // beside the first. Meeting either must finish the node and remove both.
        game.Quests().RestartCurrentNodesCoroutines();
        ASSERT_EQ(TriggersOf(game.NodeNamed("first")), 2);

        ASSERT_TRUE(ReachesYes(game)) << type;
        // One more key press on the spot after the objective is met: a trigger still listening
        // could enter "yes" a second time.
        game.hands.Tap(Key::Z);
        EXPECT_THAT(game.TakeEntries(), ElementsAre("yes")) << type;
        EXPECT_EQ(TriggersOf(game.NodeNamed("first")), 0) << type;
    }
}

// The trigger of a start node may begin its quest only while no quest is being played. The same
// step onto the marker is therefore tried during the quest, where it does nothing, and after its
// end, where it enters "yes".
TEST(PlaceObjectives, AStartTriggerSleepsWhileAnotherQuestIsPlayed) {
    QuestGame game(R"({"name": "first", "type": "QuestStart", "exit": "yes", )" + atPractice + "}" + probes, inTheYard);
    game.Begin();
    PutPlayerAt(game, "practice");
    // Stepping off again matters: the later visit has to be a fresh contact, as a player already
    // standing there is ignored.
    PutPlayerAt(game, "default");
    EXPECT_THAT(game.TakeEntries(), IsEmpty());

    game.Quests().EndQuest(game.Trial());
    game.Step(2);
    PutPlayerAt(game, "practice");
    EXPECT_THAT(game.TakeEntries(), ElementsAre("yes"));

    // Started from elsewhere, as a kick-off does, it leaves no trigger behind that could start the quest again.
    PutPlayerAt(game, "default");
    // Enters and leaves the node within one frame, away from its marker. The quest starts, but the
    // trigger placed on entry must go with the exit, or the visit below would enter "yes" once
    // more.
    game.NodeNamed("first").Enter();
    game.NodeNamed("first").Exit();
    EXPECT_THAT(game.TakeEntries(), ElementsAre("yes"));
    game.Quests().EndQuest(game.Trial());
    game.Step(2);
    PutPlayerAt(game, "practice");
    EXPECT_THAT(game.TakeEntries(), IsEmpty());
    EXPECT_EQ(TriggersOf(game.NodeNamed("first")), 0);
}

// The bag that an item's place opens holds the player's map, so the player stands still while it is open; but a wall
// brushed on the way in can still push the player back out over the edge. Out there the item in the bag no longer
// does what is asked, and no key would walk the player back in.
TEST(PlaceObjectives, APlayerPushedOutOfAnItemsPlaceIsLetGoByTheBagAndCanComeBack) {
    QuestGame game(R"({"name": "first", "type": "GiveResourceItem", "resourceItem":
        "Resources/ResourceItemDefs/OilCan", "exit": "use"},
        {"name": "use", "type": "UseItem", "item": "Resources/ResourceItemDefs/OilCan", "exit": "yes", )" +
                       atPractice + "}" + probes,
                   inTheYard);
    game.Begin();
    game.Step(2);
    const CharacterInputManager& input = *CharacterInputManager::Instance();
    const UI::OnScreenControls::HotbarController& bag = *UIManager::Instance()->onScreenControlsSystem->hotbarExpand;
    // Reads the name of the key map in use at the moment of the call. That tells whether the keys
    // go to the bag or to walking.
    const auto map = [&input] { return input.InputService()->CurrentActionMap()->Name(); };
    PutPlayerAt(game, "practice");
    ASSERT_TRUE(input.currentObjectiveTrigger);
    ASSERT_TRUE(bag.isExpanded);

    const SceneManager& scenes = *SceneManager::Instance();
    const Vec2 place = scenes.GetMarkerPositionByName("practice");
    // The place has a radius of 1, so a point 1.8 from its centre lies outside. It is taken in the
    // direction of the default marker.
    const Vec2 outside = place + 1.8f * Normalized(scenes.GetMarkerPositionByName("default") - place);
    game.Player().Owner().SetPosition(outside);
    game.Step(5);
    EXPECT_FALSE(input.currentObjectiveTrigger);
    EXPECT_FALSE(bag.isExpanded);
    // Closing the bag has to bring the walking keys back as well; the player then walks in again
    // and uses the item, which shows that the objective is still open.
    EXPECT_EQ(map(), "PlayerCharacter");
    EXPECT_TRUE(ReachesYes(game));
}

// Arming may still be pending when the trigger is disarmed in the same frame. If the later call
// did not cancel it, the trigger would turn active during the two frames that follow. Arming it
// once more proves that the cancellation does not last.
TEST(ObjectiveTrigger, ArmedAndDisarmedInOneFrameStaysDisarmed) {
    StartedGame game({.region = "Yard"});
    const Ref<ObjectiveTrigger> trigger =
        Instantiate(QuestManager::Instance()->objectiveTriggerPrefab)->GetComponent<ObjectiveTrigger>();
    trigger->SetActive(true);
    trigger->SetActive(false);
    game.Step(2);
    EXPECT_FALSE(trigger->active);
    trigger->SetActive(true);
    game.Step(2);
    EXPECT_TRUE(trigger->active);
}

// An amount of 5 pays 20 coins on the desktop and 5 on Android. The difference is measured because
// the save may already hold money.
TEST(RewardNodes, GoldIsQuadrupledOffAndroid) {
    for (const auto& [platform, coins] : {std::pair(Platform::Desktop, 20), std::pair(Platform::Android, 5)}) {
        QuestGame game(R"({"name": "first", "type": "GiveGold", "amount": 5, "exit": "yes"})" + probes, inTheYard,
                       {.platform = platform});
        const int before = game.Data().currency;
        game.Begin();
        game.Run(1);
        // After a second the reward still waits for the player and keeps the input locked; only
        // confirming it moves the quest on and gives the input back.
        EXPECT_TRUE(game.IsLocked());
        ASSERT_TRUE(ReachesYes(game));
        EXPECT_EQ(game.Data().currency - before, coins);
        EXPECT_FALSE(game.IsLocked());
    }
}

// The number of copies held tells the card's state: 0 is unknown, 1 is known but not found, 2 is
// found. Only the middle case gains a copy. The stack limit of 9 makes sure that a full stack is
// not what stops the last case at 2.
TEST(RewardNodes, ACardFollowsTheGoldOnlyWhenItIsKnownAndNotFound) {
    for (const auto& [before, after] : {std::pair(0, 0), std::pair(1, 2), std::pair(2, 2)}) {
        QuestGame game(
            R"({"name": "first", "type": "GiveGold", "cardDef": "Assets/TrialCard", "exit": "yes"})" + probes,
            inTheYard, {.files = {{"Assets/TrialCard.json", R"({"type": "CollectableCardDef", "maxStackSize": 9})"}}});
        const Ref<ItemDef> card = Content::Load<ItemDef>("Assets/TrialCard");
        ItemContainer& cards = *InventoryManager::Instance()->cardsInventory;
        cards.AddItemAmount(card, before);
        game.Begin();
        ASSERT_TRUE(ReachesYes(game));
        EXPECT_EQ(cards.GetItemAmount(card), after);
        EXPECT_FALSE(UIManager::Instance()->notifications->IsOpen());
    }
}

// One exit list starts the line and the gold together. The reward has to hold back while the line
// waits for its confirmation, and must open soon after without being asked again.
TEST(RewardNodes, TheGoldWaitsForALineThatIsStillOnTheScreen) {
    QuestGame game(R"({"name": "first", "type": "WaitSeconds", "seconds": 0.1, "exit": ["line", "gold"]},
        {"name": "line", "type": "DialogueEventNode", "speaker": "Resources/CharacterDefs/Bram",
         "text": "My quay is crab free! Take these coins."},
        {"name": "gold", "type": "GiveGold", "amount": 5, "exit": "yes"})" +
                       probes,
                   inTheYard);
    game.Begin();
    const DialogueSystem& dialogue = *UIManager::Instance()->dialogueSystem;
    // Waits for the confirmation button to show before the extra second is run. From here on only
    // the player can end the line, so the gold is held back by the line itself and not by its
    // typing.
    ASSERT_TRUE(game.RunUntil([&] { return dialogue.confirmationButton->Owner().ActiveInHierarchy(); }, 10));
    game.Run(1);
    EXPECT_FALSE(UIManager::Instance()->notifications->IsOpen()) << "the gold covers the line";
    game.hands.Tap(Key::Enter);
    EXPECT_TRUE(game.RunUntil([] { return UIManager::Instance()->notifications->IsOpen(); }, 2));
    ASSERT_TRUE(ReachesYes(game));
}

// Two nodes in a row unlock the same skill, and the player must end up with it once. After the
// objective is met, the skill's key is tapped again on the same spot: no trigger may be left to
// answer it.
TEST(RewardNodes, ASkillIsUnlockedOnceAndMeetsItsObjectiveOnce) {
    const std::string unlock = R"("type": "SkillUnlock", "skillDef": "Resources/SkillDefs/skill_gravitygun")";
    QuestGame game(R"({"name": "first", "exit": "again", )" + unlock + R"(}, {"name": "again", "exit": "use", )" +
                       unlock + R"(},
        {"name": "use", "type": "UseSkill", "skill": "Resources/SkillDefs/skill_gravitygun", "exit": "yes", )" +
                       atPractice + "}" + probes,
                   inTheYard);
    game.Begin();
    ASSERT_TRUE(ReachesYes(game));
    game.hands.Tap(Key::X);
    EXPECT_THAT(game.TakeEntries(), ElementsAre("yes"));
    EXPECT_EQ(TriggersOf(game.NodeNamed("use")), 0);
    EXPECT_EQ(game.Player().skills.size(), 1u);
}

// A music node without a clip and an ending without its page both report the problem and carry on.
// Otherwise the quest would stop there with the input locked.
TEST(RewardNodes, WithoutAClipOrAPageTheQuestStillGoesOn) {
    QuestGame game(R"({"name": "first", "type": "PlayMusic", "exit": "end"},
        {"name": "end", "type": "QuestEnd", "exit": "yes"})" +
                       probes,
                   inTheYard);
    // The quest pages have to be gone before the quest begins, since its second node already looks
    // for one.
    for (const Ref<UI::Menus::UIElement>& page : UIManager::Instance()->notifications->Pages()) {
        if (page.As<UI::Menus::QuestPage>())
            DestroyNow(page->Owner());
    }
    game.Begin();
    ASSERT_TRUE(game.RunUntil([&game] { return game.NodeNamed("yes").IsActive(); }, 5));
    EXPECT_EQ(game.TakeErrors("no page of type"), 1);
    EXPECT_EQ(game.CountLogged("no clip to play"), 1);
    EXPECT_EQ(game.CountLogged("could not be opened"), 1);
    EXPECT_TRUE(game.Quests().IsQuestCompleted(game.Trial()));
    EXPECT_FALSE(game.IsLocked());
}

// The cases add one source of a place at a time. An offset alone has nothing to be added to, so no
// effect appears. An unknown marker falls back to the character. A given position wins over
// everything and ignores the offset: [3, 4] stays (3, 4), twice for a count of 2.
TEST(StageNodes, AnEffectPrefersItsPositionToItsMarkerAndThatToItsCharacter) {
    const std::string atPlayer = R"("character": "Resources/CharacterDefs/Player")";
    const std::string atMarker = atPlayer + R"(, "positionMarkerId": "practice")";
    const std::vector<std::pair<std::string, std::vector<Vec2>>> cases = {
        {R"("offset": [1, 1])", {}},
        {atPlayer + R"(, "positionMarkerId": "nowhere")", {{30, 12.9f}}},
        {atMarker + R"(, "offset": [1, 1])", {{26, 14.5f}}},
        {atMarker + R"(, "fxPosition": [3, 4], "count": 2)", {{3, 4}, {3, 4}}},
    };
    for (const auto& [fields, expected] : cases) {
        QuestGame game(R"({"name": "first", "type": "CreateFX", "fxPrefabName": "fxp_smoke", )" + fields + "}",
                       inTheYard);
        game.Begin();
        std::vector<Vec2> positions;
        for (const Ref<FX>& effect : FindComponents<FX>())
            positions.push_back(effect->Owner().Position2D());
        EXPECT_EQ(positions, expected) << fields;
    }
}

// Four nodes start side by side, and after five frames only the two told to wait are still active.
// The two emotes belong to different characters, so that neither can cut the other short.
TEST(StageNodes, WaitForAShakeOrAnEmoteOnlyWhenAsked) {
    QuestGame game(R"(
        {"name": "first", "type": "Probe", "passes": true, "exit": ["shake", "long shake", "wave", "long wave"]},
        {"name": "shake", "type": "ShakeCamera"},
        {"name": "long shake", "type": "ShakeCamera", "waitUntilFinished": true},
        {"name": "wave", "type": "SetCharacterState", "character": "Resources/CharacterDefs/Maren", "state": "emote_wave"},
        {"name": "long wave", "type": "SetCharacterState", "character": "Resources/CharacterDefs/Odile", "state": "emote_wave",
         "waitUntilCompleted": true})");
    game.Begin();
    game.Step(5);
    EXPECT_THAT(game.ActiveNames(), ElementsAre("long shake", "long wave"));
    EXPECT_TRUE(game.RunUntil([&game] { return game.ActiveNames().empty(); }, 5));
}

TEST(DialogueNode, KeepsTheBoxOpenOnlyForAFollowingLine) {
    QuestGame game(R"(
        {"name": "first", "type": "DialogueEventNode", "text": "Well?", "choices": ["Go on", "Stop"], "choice1": "more", "choice2": "no"},
        {"name": "more", "type": "DialogueEventNode", "text": "More.", "exit": "yes"})" +
                       probes,
                   inTheYard);
    DialogueSystem& box = *UIManager::Instance()->dialogueSystem;
    // Shows the first line and answers it by calling the box directly, with choices numbered from
    // 1.
    const auto choose = [&](int choice) {
        // Entered twice, it still listens once.
        game.NodeNamed("first").Enter();
        game.Step(2);
        game.NodeNamed("first").Enter();
        game.Run(1);
        box.OnChoiceSelected(choice);
    };

    // Choice 2 leads to a probe and not to another line, so the box must already be closed when
    // the call returns. A node listening twice would enter "no" twice.
    choose(2);
    EXPECT_FALSE(box.isOpen);
    EXPECT_THAT(game.TakeEntries(), ElementsAre("no"));

    // Choice 5 does not exist: it is logged and then treated like choice 1, so both runs pass
    // through "more" to "yes". The box stays open between the two lines and closes after the
    // second.
    for (const int choice : {1, 5}) {
        choose(choice);
        EXPECT_TRUE(box.isOpen);
        game.Run(1);
        box.OnConfirmationButtonSelected();
        EXPECT_FALSE(box.isOpen);
        EXPECT_THAT(game.TakeEntries(), ElementsAre("yes"));
    }
    EXPECT_EQ(game.CountLogged("choice 5 has no port"), 1);
    EXPECT_FALSE(game.IsLocked());
}

TEST(DialogueNode, AConversationRunsOnAcrossStageDirectionsWithItsBoxOpen) {
    // A glum face, a turn and a shake between lines, as the story's conversations have them; a stage direction that
    // leads to no further line still closes the box.
    QuestGame game(R"(
        {"name": "first", "type": "DialogueEventNode", "text": "Gone!", "exit": "glum"},
        {"name": "glum", "type": "AddCharacterState", "targetCharacter": "Resources/CharacterDefs/Maren",
         "characterState": "Resources/CharacterStates/mood_sad", "locksInput": true, "hidesInput": true, "exit": "turn"},
        {"name": "turn", "type": "SetIgnoreSpeaker", "character": "Resources/CharacterDefs/Maren", "ignoreSpeaker": false,
         "exit": "rumble"},
        {"name": "rumble", "type": "ShakeCamera", "duration": 0.3, "waitUntilFinished": true, "exit": "second"},
        {"name": "second", "type": "DialogueEventNode", "text": "All of it?", "exit": "sigh"},
        {"name": "sigh", "type": "PlaySound", "audioClip": "Resources/Audio/SFX/sfx-hologramstart.ogg", "exit": "yes"})" +
                       probes,
                   inTheYard);
    DialogueSystem& box = *UIManager::Instance()->dialogueSystem;
    game.NodeNamed("first").Enter();
    game.Run(1);
    ASSERT_TRUE(box.isOpen);
    // Confirming "Gone!" leads into three stage directions, the last of which waits 0.3 seconds
    // for its shake. The box has to bridge that time.
    box.OnConfirmationButtonSelected();

    // Adds up over the frames instead of looking once at the end, because a box that closes and
    // opens again would look right afterwards. The button must stay hidden too, as there is no
    // line to confirm in between. The loop ends after 60 frames at the latest.
    int closedFrames = 0;
    int confirmableFrames = 0;
    for (int frame = 0; frame < 60 && !game.NodeNamed("second").IsActive(); ++frame) {
        game.Step(1);
        closedFrames += box.isOpen ? 0 : 1;
        confirmableFrames += box.confirmationButton->Owner().ActiveSelf() ? 1 : 0;
    }
    game.Run(1);
    EXPECT_EQ(closedFrames, 0);
    EXPECT_EQ(confirmableFrames, 0);
    EXPECT_TRUE(box.isOpen);
    EXPECT_EQ(box.typeWriter->targetString, "All of it?");

    // The sound after the second line leads to a probe and to no further line, so this
    // confirmation closes the box at once.
    box.OnConfirmationButtonSelected();
    EXPECT_FALSE(box.isOpen);
    EXPECT_TRUE(game.RunUntil([&game] { return game.NodeNamed("yes").IsActive(); }, 2));
    EXPECT_FALSE(box.isOpen);
}

// Each move must end by itself within its time. Sending Bram to the Quay while the game is in the
// Yard takes no time, since he cannot be watched there, and this is logged once. The instant move
// ends after 5 to 6 seconds, the walk after 0.2 to 2.8.
TEST(MoveCharacterNode, WaitsForArrivalButNeverForEver) {
    struct Case {
        std::string move;
        float seconds;
        float tolerance;
    };
    const std::vector<Case> cases = {
        {R"("targetRegion": "Assets/Regions/Quay", "targetPositionMarkerTag": "default")", 0, 0.1f},
        {R"("targetRegion": "Assets/Regions/Yard", "targetPositionMarkerTag": "practice", "moveType": "Instant")", 5.5f,
         0.5f},
        {R"("targetRegion": "Assets/Regions/Yard", "targetPosition": [28, 14.5])", 1.5f, 1.3f},
    };
    std::string nodes = R"({"name": "first", "type": "Probe"})";
    for (int index = 0; index < Count(cases); ++index) {
        nodes += fmt::format(R"(, {{"name": "{}", "type": "MoveCharacterToPosition", "waitForArrival": true,
            "character": "Resources/CharacterDefs/Bram", {}}})",
                             index, cases[index].move);
    }
    QuestGame game(nodes, inTheYard);

    // All cases move the same Bram in one game, one after another, so each starts from where the
    // last one left him and their order is part of the test.
    for (int index = 0; index < Count(cases); ++index) {
        QuestEventNode& node = game.NodeNamed(std::to_string(index));
        const float began = Time::Now();
        node.Enter();
        ASSERT_TRUE(game.RunUntil([&node] { return !node.IsActive(); }));
        EXPECT_NEAR(Time::Now() - began, cases[index].seconds, cases[index].tolerance) << cases[index].move;
    }
    EXPECT_EQ(game.CountLogged("is not here to be waited for"), 1);
}

// Follows which of two pieces plays. Quest music silences the region's, and the music node stays
// active meanwhile. The stop node ends the quest music and brings the region's back.
TEST(MusicNodes, TakeOverFromTheRegionAndHandBack) {
    QuestGame game(R"(
        {"name": "first", "type": "PlayMusic", "audioClip": "Resources/Audio/Music/music-story.ogg"},
        {"name": "stop", "type": "StopMusic", "resumeRegionMusic": true})",
                   inTheYard);
    const AudioManager& audio = *AudioManager::Instance();
    const std::string regionMusic = SceneManager::Instance()->currentRegion->defaultMusic;
    game.Begin();
    game.Step(2);
    EXPECT_TRUE(audio.IsPlaying("quest-music"));
    EXPECT_FALSE(audio.IsPlaying(regionMusic));
    EXPECT_THAT(game.ActiveNames(), ElementsAre("first"));

    game.NodeNamed("stop").Enter();
    EXPECT_FALSE(audio.IsPlaying("quest-music"));
    EXPECT_TRUE(audio.IsPlaying(regionMusic));

    // The same node again, now with no quest music to end: this time it stops the region's own
    // music in spite of "resumeRegionMusic".
    game.NodeNamed("stop").Enter();
    EXPECT_FALSE(audio.IsPlaying(regionMusic));

    // Resetting the quests has to stop the music of a node that is still active, since no stop
    // node will come.
    game.NodeNamed("first").Enter();
    game.Quests().ResetAllAvailableQuests();
    EXPECT_FALSE(audio.IsPlaying("quest-music"));
}

TEST(CombatObjectives, AResumedWaveRestartsWithEachDefeatAndEndsASecondAfterItsLastEnemy) {
    QuestGame game(
        R"({"name": "first", "type": "DefeatEnemies", "enemyDef": "Resources/CharacterDefs/Biter", "count": 2,
        "spawnpointId": "fight-a", "cameraPositionMarkerId": "fight-a", "startOnStandby": true, "exit": "yes"})" +
            probes,
        SavedAtFirst("Quay"));
    EntityManager& entities = *EntityManager::Instance();
    game.Step(3);
    // Taken while the wave is running, so it includes the handler that the node itself added. That
    // is why one fewer is expected once the wave is over.
    const int listeners = game.Player().onCharacterDead.HandlerCount();

    // Two defeats in a row show what piles up. Each must remove the old enemies, place two new
    // ones and leave the number of handlers as it was; a node that subscribed again without
    // letting go would add one per defeat.
    for (int defeat = 0; defeat < 2; ++defeat) {
        ASSERT_EQ(entities.GetEnemiesCount(), 2);
        const Ref<Character> earlier = entities.enemies.front();
        game.Player().onCharacterDead.Raise(game.Player());
        game.Run(1);
        EXPECT_FALSE(earlier);
        EXPECT_EQ(game.Player().onCharacterDead.HandlerCount(), listeners);
    }

    entities.DestroyEnemies();
    // Brackets the second between the last enemy and the end of the fight: still in combat at 0.9
    // seconds, out of it at 1.2.
    game.Run(0.9f);
    EXPECT_TRUE(SceneManager::Instance()->isInCombat);
    game.Run(0.3f);
    EXPECT_FALSE(SceneManager::Instance()->isInCombat);
    EXPECT_THAT(game.TakeEntries(), ElementsAre("yes"));
    EXPECT_EQ(game.Player().onCharacterDead.HandlerCount(), listeners - 1);
}

// Goes through the three ways out of a boss fight: lost, dropped by a reset, and won. The limit on
// attacking enemies is 5 during the fight and has to be back at 2 after the last two.
TEST(CombatObjectives, ALostBossFightReplacesTheBossAndADroppedOneLeavesNothingBehind) {
    QuestGame game(
        R"({"name": "first", "type": "DefeatBoss", "bossPrefab": "Templates/Boss/Dredger", "spawnpointId": "boss-spawn",
        "cameraPositionMarkerId": "arena", "defeatPointId": "boss-defeat", "exit": "yes"})" +
            probes,
        {.region = "Hall"});
    const EntityManager& entities = *EntityManager::Instance();
    const DefeatBoss& node = game.NodeNamed<DefeatBoss>("first");
    game.Begin();
    const Ref<BossBody> earlier = node.boss;
    game.Player().onCharacterDead.Raise(game.Player());
    game.Run(1);
    EXPECT_FALSE(earlier);
    // The old boss is gone and exactly one stands in the arena, so the defeat replaced it and did
    // not add another.
    EXPECT_EQ(FindComponents<BossBody>().size(), 1u);
    EXPECT_EQ(entities.numMaxAttackingEnemies, 5);

    game.Quests().ResetAllAvailableQuests();
    EXPECT_EQ(entities.numMaxAttackingEnemies, 2);

    // The quest can begin again after the reset and gets a new boss. It is read from the node
    // again because the earlier reference points to one already destroyed.
    game.Begin();
    node.boss->onBossDestroyed.Raise();
    game.Step(3);
    EXPECT_THAT(game.TakeEntries(), ElementsAre("yes"));
    EXPECT_FALSE(SceneManager::Instance()->isInCombat);
    EXPECT_EQ(entities.numMaxAttackingEnemies, 2);
}

// Leaves the region through the pause menu while a fight is on, once for a wave and once for a
// boss. Both kinds change the music, the camera, the attack limit and the save button, so all of
// these have to be back in their usual state in the new region.
TEST(CombatObjectives, GoingHomeInTheMiddleOfAFightLeavesNothingOfItBehind) {
    const std::vector<std::pair<std::string, std::string>> fights = {
        {"Quay", R"({"name": "first", "type": "DefeatEnemies", "enemyDef": "Resources/CharacterDefs/Biter", "count": 3,
            "spawnpointId": "fight-a", "cameraPositionMarkerId": "fight-a", "exit": "yes"})"},
        {"Hall", R"({"name": "first", "type": "DefeatBoss", "bossPrefab": "Templates/Boss/Dredger",
            "spawnpointId": "boss-spawn", "cameraPositionMarkerId": "arena", "defeatPointId": "boss-defeat",
            "exit": "yes"})"},
    };
    for (const auto& [region, fight] : fights) {
        QuestGame game(fight + probes, {.region = region});
        MenuPlayer player(game, game.hands, MenuDevice::Keyboard);
        game.Begin();
        game.Run(2);
        SceneManager& scenes = *SceneManager::Instance();
        ASSERT_TRUE(scenes.isInCombat) << region;

        player.Pause();
        player.Choose("To the lighthouse");
        game.AwaitArrival();
        game.Run(1);

        const AudioManager& audio = *AudioManager::Instance();
        const auto isRegionMusic = [&](const auto& sound) { return sound->AudioTag == scenes.lastDefaultMusic; };
        EXPECT_FALSE(scenes.isInCombat) << region;
        EXPECT_FALSE(audio.IsPlaying(SceneManager::combatMusicTag)) << region;
        // Exactly one: none would mean that the fight's end left silence, and two that the
        // region's music was started both by the arrival and by the end of the fight.
        EXPECT_EQ(std::ranges::count_if(audio.PlayingClips, isRegionMusic), 1) << region;
        EXPECT_FALSE(scenes.combatCameraCollider) << region;
        EXPECT_EQ(scenes.cameraController->CameraScrollTo, CameraController2D::ScrollTo::FollowTarget) << region;
        EXPECT_EQ(scenes.cameraController->TargetScale(), 5) << region;
        EXPECT_EQ(EntityManager::Instance()->numMaxAttackingEnemies, 2) << region;
        EXPECT_FALSE(EntityManager::Instance()->HasEnemiesLeft()) << region;
        EXPECT_TRUE(UIManager::Instance()->onScreenControlsSystem->SaveButon()->IsInteractable()) << region;
        EXPECT_FALSE(FindComponent<BossBody>()) << region;
    }
}

TEST(MinigameNode, ResumesWithAPlaceToReturnToAndEachNeedsItsOwnWin) {
    QuestGame game(
        R"(
        {"name": "first", "type": "Minigame", "minigameDef": "Assets/TrialGame", "exit": "second"},
        {"name": "second", "type": "Minigame", "minigameDef": "Assets/TrialGame", "exit": "yes"})" +
            probes,
        SavedAtFirst("Yard"),
        {.files = {{"Assets/TrialGame.json", R"({"type": "MinigameDef", "sceneName": "Scenes/Minigames/TrialGame"})"},
                   {"Scenes/Minigames/TrialGame.json", R"({"type": "Scene"})"}}});
    // Waits for the minigame scene, sets its outcome by hand and returns to the world. The outcome
    // is written for a loss as well, so a win from the round before cannot carry over. A failed
    // ASSERT leaves only this lambda, and the test itself goes on.
    const auto play = [&game](bool wins) {
        game.AwaitArrival();
        ASSERT_EQ(Scenes::ActiveName(), "TrialGame");
        MinigameManager::Instance()->minigameCompleted = wins;
        SceneManager::Instance()->ReturnToLastWorldRegion();
        ASSERT_TRUE(game.RunUntil([] { return SceneManager::Instance()->IsWorldReady(); }));
        // The game was resumed straight into the minigame node, so the Yard has to come from the
        // saved region as the place to return to.
        EXPECT_EQ(Scenes::ActiveName(), "Yard");
        game.Run(3);
    };
    game.Run(3);

    // The win completes "first" and starts the same minigame for "second". The loss must then
    // leave "second" active, because the earlier win does not count for it.
    play(true);
    play(false);
    EXPECT_THAT(game.ActiveNames(), ElementsAre("second"));
}

}
}
