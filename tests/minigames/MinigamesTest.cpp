/*
 * Runs minigames in a simulated game and checks how they are entered, won, left and explained to
 * the player. The parameterised tests combine a minigame with a way of playing it, while the plain
 * tests loop over the names or settings they need themselves. Input goes in through the game's
 * hands, then the game is run or stepped, and only then are hints, rings, cursors or scenes read,
 * since these follow the input as the game advances. Much of what is looked at hangs on singletons
 * and on searches of the current scene, so references are looked up after the minigame has
 * started.
 */
#include "characters/CharacterInputManager.h"
#include "characters/entities/Character.h"
#include "engine/content/Template.h"
#include "engine/input/Devices.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/CursorTarget.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/Lookups.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/input/VirtualMouse.h"
#include "foundation/scenes/SceneManager.h"
#include "minigames/MinigameVisit.h"
#include "minigames/framework/MinigameDef.h"
#include "minigames/framework/MinigameEndingController.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/help/MinigameHelpHand.h"
#include "minigames/help/MinigameKeysHint.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "support/players/minigames/MinigamePlayer.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <set>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// The name is a key in several places: for "Puzzle" the tests load "Assets/Minigames/Puzzle" and
// "Templates/Minigames/Puzzle/QuestConfig", and look up a prop called "GamePuzzle". A new entry
// needs all of these.
const std::vector<std::string> minigames = {
    // In the order of the alphabet.
    "Alchemy", "Astrolabe", "Hoverboard", "LightTrapping", "Medicine", "Puzzle", "RiddleBook",
};

/// A device, and whether the keyboard is played without the mouse.
struct Controls {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores
    // but no spaces or hyphens.
    std::string name;
    Device device;
    bool keysAlone = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Controls. Without it a failure would print the parameter as raw bytes.
void PrintTo(const Controls& controls, std::ostream* out) {
    *out << controls.name;
}

// The first two entries share a device, and so the same platform; keysAlone is all that tells them
// apart.
const std::vector<Controls> everyControls = {
    {"Keyboard", Device::Keyboard},
    {"KeysAlone", Device::Keyboard, true},
    {"Gamepad", Device::Gamepad},
    {"Touch", Device::Touch},
};

class EveryMinigame : public testing::TestWithParam<std::tuple<std::string, Controls>> {
protected:
    // The seat is made from a game that the test body creates, so it can't be a member filled in
    // when the fixture is built.
    Seat SeatAt(StartedGame& game) const {
        Seat seat(game, game.hands, device);
        seat.keysAlone = std::get<1>(GetParam()).keysAlone;
        return seat;
    }

    // GetParam can already be called while a parameterised fixture is being constructed, which is
    // what lets these two members be const.
    const std::string name = std::get<0>(GetParam());
    const Device device = std::get<1>(GetParam()).device;
};

// The scene's name alone is not enough to go by: the scene manager must also have finished loading
// before a test reads the player or enters another minigame.
bool IsBackInTheWorld() {
    return Scenes::ActiveName() == "Yard" && !SceneManager::Instance()->IsLoading();
}

TEST_P(EveryMinigame, IsWonInAQuestWhichThenGoesOnFromTheSameSpot) {
    // The text goes through fmt, so a doubled brace comes out as a single one and {0} takes the
    // minigame's name in both paths. The five seconds of waiting leave time for the short walk
    // before the minigame takes over.
    const std::string quest = fmt::format(R"({{"type": "QuestGraph", "questId": "Play", "nodes": [
        {{"name": "start", "type": "QuestStart", "exit": "wait"}},
        {{"name": "wait", "type": "WaitSeconds", "seconds": 5, "exit": "play"}},
        {{"name": "play", "type": "Minigame", "minigameDef": "Assets/Minigames/{0}",
          "configDef": "Templates/Minigames/{0}/QuestConfig", "exit": "won"}},
        {{"name": "won", "type": "AddSceneState", "stateTag": "won"}}]}})",
                                          name);
    // Starts the player in the middle of the quest. Counted from zero, 1 is the place of "wait" in
    // the list of nodes above, so reordering the nodes means changing this number too.
    const auto resume = [](SerializablePlayerData& data) {
        data.currentQuest = "Play";
        data.currentQuestNodes = {1};
    };
    // The quest is referred to without an extension, but the file supplied for it has ".json" at
    // the end.
    StartedGame game({"Yard", "practice", resume, {"Assets/Quests/Play"}},
                     {.files = {{"Assets/Quests/Play.json", quest}}, .platform = PlatformFor(device)});
    // Walking off first makes the last check mean something: a player put back at the arrival
    // point would otherwise pass for one put back on the same spot.
    game.hands.Hold(Key::D, 0.2f);
    game.Run(0.3f);
    const Vec2 spot = StartedGame::Player().Owner().Position2D();
    const Seat seat = SeatAt(game);

    ASSERT_TRUE(game.RunUntil(MinigamePlayer::IsMinigameRunning));
    // The player is picked by the current scene, so this has to come after the wait for the
    // minigame to be running.
    MinigamePlayer::ForCurrentScene(seat)->Win();

    // The "won" state is added by the node after the minigame, so waiting for it shows that the
    // quest went on, not merely that the scene came back.
    ASSERT_TRUE(game.RunUntil([] { return IsBackInTheWorld() && SceneManager::Instance()->HasState("won"); }));
    EXPECT_LT(Distance(StartedGame::Player().Owner().Position2D(), spot), 0.1f);
}

TEST_P(EveryMinigame, IsLeftEarlyFromTheSandboxAndEnteredAgain) {
    StartedGame game({.region = "Yard"}, {.platform = PlatformFor(device)});
    // Here the definition and configuration come from the prop itself, so the test also covers
    // what the prop refers to.
    const Ref<DeployableItemDef> prop = FindByName(DataManager::Instance()->deployableItems, "Game" + name);
    ASSERT_TRUE(prop);
    const Seat seat = SeatAt(game);
    // The second round shows that leaving early keeps nothing behind that would stop the minigame
    // from starting again. Completion is checked after both visits, as leaving must not count as
    // winning.
    for (int visit = 0; visit < 2; ++visit) {
        MinigameManager::Instance()->Enter(prop->minigameDef, prop->minigameConfig);
        ASSERT_TRUE(game.RunUntil(MinigamePlayer::IsMinigameRunning));
        game.Run(2);
        MinigamePlayer::ForCurrentScene(seat)->Leave();
        ASSERT_TRUE(game.RunUntil(IsBackInTheWorld));
        EXPECT_FALSE(MinigameManager::Instance()->minigameCompleted);
    }
}

TEST(MinigameWords, EachMinigameOpensWithTheButtonsOfTheDeviceInUse) {
    for (const std::string& name : minigames) {
        SCOPED_TRACE(name);
        MinigameVisit game(name);
        const Ref<MinigameKeysHint> hint = FindComponent<MinigameKeysHint>();
        ASSERT_TRUE(hint);
        // The same label is read again after each change of device, so its text has to change in
        // place.
        const Text& label = *hint->GetComponent<Text>();
        game.hands.MoveMouse({300, 300});
        // The mouse's wording is taken from the label itself and serves as the reference for the
        // later checks.
        const std::string pointing = label.GetText();
        game.hands.Tap(Key::Z);
        EXPECT_EQ(label.GetText(), hint->keys);
        Gamepad& pad = game.hands.PlugInGamepad();
        game.hands.Tap(pad.buttonEast);
        EXPECT_EQ(label.GetText(), hint->gamepad);
        // A different point from the first, so that the mouse really moves and takes over from the
        // gamepad.
        game.hands.MoveMouse({320, 300});
        EXPECT_EQ(label.GetText(), pointing);
        EXPECT_NE(pointing, hint->keys);
        // A mouse clicks; only a finger taps.
        EXPECT_EQ(pointing.find("Tap"), std::string::npos) << pointing;
        game.hands.Touch({320, 300});
        // A hint with no touch wording of its own is expected to show the mouse's wording to a
        // finger as well.
        EXPECT_EQ(label.GetText(), hint->touch.empty() ? pointing : hint->touch);
    }
}

// A mouse player comes in having pressed the on-screen action button, which is a gamepad's button underneath.
TEST(MinigameHints, FollowTheDeviceInUseAndTheMouseKeepsItsOwnPointer) {
    // The game is started by hand, without MinigameVisit, because the on-screen button has to be
    // pressed before the minigame is entered.
    StartedGame game({.region = "Yard"});
    game.hands.Click(ScreenPointOf("Controls/Action"));
    const auto& input = *CharacterInputManager::Instance()->InputService();
    // Makes sure of the starting point: if the click had not left the simulated gamepad as the
    // current device, the first check below would prove nothing.
    ASSERT_TRUE(input.CurrentDeviceIs<Services::PlayerControlsInputService::TouchSimulatedGamepad>());
    MinigameManager::Instance()->Enter(Content::Load<MinigameDef>("Assets/Minigames/Medicine"),
                                       Content::Load<Template>("Templates/Minigames/Medicine/QuestConfig"));
    ASSERT_TRUE(game.RunUntil(MinigamePlayer::IsMinigameRunning));
    game.Run(1.2f);
    const Ref<UI::VirtualMouse> cursor = UIManager::Instance()->VirtualMouse();
    // Whether every hint on the screen is the pointing hand, and not a gamepad's button.
    const auto handsShown = [] {
        std::vector<bool> hands;
        for (const Ref<MinigameHelpAction>& action : FindComponents<MinigameHelpAction>())
            if (action->hand)
                hands.push_back(static_cast<bool>(action->hand->GetComponent<MinigameHelpHand>()));
        return hands;
    };
    // With three hints and pointing true, all three must be hands; with false, none may be. The
    // two cursors are expected to swap: the game's virtual one is on exactly when the system's is
    // hidden.
    const auto expectPointing = [&](bool pointing) {
        const std::vector<bool> hands = handsShown();
        // With no hints the count below would be 0 of 0 and pass. A failed ASSERT leaves this
        // lambda but not the test that calls it.
        ASSERT_FALSE(hands.empty());
        EXPECT_EQ(std::ranges::count(hands, pointing), Count(hands));
        EXPECT_NE(cursor->Enabled(), pointing);
        EXPECT_EQ(GetSystem<InputSystem>().CursorVisible(), pointing);
    };
    // Nothing has been pressed since the minigame was entered, so this looks at what the earlier
    // click alone has led to.
    expectPointing(true);

    game.hands.Tap(game.hands.PlugInGamepad().buttonEast);
    expectPointing(false);
    game.hands.MoveMouse({300, 300});
    expectPointing(true);
}

// The keys' hints are their keys, the gamepad's its buttons and sticks, and the mouse's the pointing hand.
TEST(MinigameHints, ShowTheKeysForTheKeysTheGamepadForAGamepadAndTheHandForTheMouse) {
    enum class Shows { Keys, Gamepad, Hand };
    // Indexed by the number of a Shows value, so the order must match the enum's.
    const char* const shownAs[] = {"the keys", "the gamepad", "the hand"};
    // The hand is recognised by its component, and the rest by their sprites: "left" and "right"
    // together give Keys, while a single sprite with a name outside the set makes the whole hint a
    // gamepad's.
    const auto shows = [](const MinigameHelpAction& action) {
        if (action.hand->GetComponent<MinigameHelpHand>())
            return Shows::Hand;
        const std::set<std::string> keys = {"z", "up", "down", "left", "right"};
        for (const Ref<SpriteRenderer>& picture : action.hand->GetComponentsInChildren<SpriteRenderer>())
            if (!keys.contains(picture->sprite->Name()))
                return Shows::Gamepad;
        return Shows::Keys;
    };
    for (const std::string& name : minigames) {
        SCOPED_TRACE(name);
        MinigameVisit game(name);
        // Plugged in before the first use, so the keys' hints must show even while an idle gamepad
        // is connected.
        Gamepad& pad = game.hands.PlugInGamepad();
        const auto shownHints = [] {
            std::vector<Ref<MinigameHelpAction>> shown;
            for (const Ref<MinigameHelpAction>& action : FindComponents<MinigameHelpAction>())
                if (action->hand)
                    shown.push_back(action);
            return shown;
        };
        // The order matters, as each use takes over from the one before. The keys come round again
        // at the end to check the change back from the mouse.
        const std::vector<std::pair<std::function<void()>, Shows>> uses = {
            {[&] { game.hands.Tap(Key::P); }, Shows::Keys},
            {[&] { game.hands.Tap(pad.buttonEast); }, Shows::Gamepad},
            {[&] {
                 game.hands.MoveMouse({300, 300});
             },
             Shows::Hand},
            {[&] { game.hands.Tap(Key::P); }, Shows::Keys},
        };
        for (const auto& [use, expected] : uses) {
            use();
            // Hints may take a while to appear, so this waits up to the limit of 30; if some are
            // already up, it goes on at once. Without it the loop below could run over nothing and
            // pass.
            ASSERT_TRUE(game.RunUntil([&] { return !shownHints().empty(); }, 30));
            for (const Ref<MinigameHelpAction>& action : shownHints())
                EXPECT_EQ(shows(*action), expected)
                    << action->actionName << " should show " << shownAs[static_cast<int>(expected)];
        }
    }
}

// A key's or a gamepad's badge on each shelf item or strip would cover a corner of every picture that a child tells
// apart: it shows only on the one that the arrows or the d-pad have reached, which wears the ring.
TEST(MinigameHints, OnEveryItemOrStripTheBadgeShowsOnlyOnTheOneThatTheArrowsReached) {
    for (const char* name : {"Medicine", "Puzzle"}) {
        for (const bool byPad : {false, true}) {
            SCOPED_TRACE(fmt::format("{} by {}", name, byPad ? "gamepad" : "keys"));
            MinigameVisit game(name);
            Gamepad& pad = game.hands.PlugInGamepad();
            const auto hinted = [] {
                std::vector<Ref<MinigameHelpAction>> shown;
                for (const Ref<MinigameHelpAction>& action : FindComponents<MinigameHelpAction>())
                    if (action->hand)
                        shown.push_back(action);
                return shown;
            };
            // A hint can have a hand that is switched off. hinted() counts those as well, while
            // this keeps the ones that are active on the screen.
            const auto badgesSeen = [&] {
                std::vector<Ref<MinigameHelpAction>> seen = hinted();
                std::erase_if(seen, [](const auto& action) { return !action->hand->ActiveInHierarchy(); });
                return seen;
            };
            Keyboard& keys = GetSystem<InputSystem>().GetKeyboard();
            // Chooses the device without pressing an arrow, so that nothing has been reached when
            // the badges are first looked at.
            game.hands.Tap(byPad ? pad.buttonEast : keys[Key::P]);
            ASSERT_TRUE(game.RunUntil([&] { return hinted().size() > 2; }, 30));
            EXPECT_TRUE(badgesSeen().empty());
            std::set<Ref<MinigameHelpAction>> reached;
            for (int step = 0; step < 2; ++step) {
                game.hands.Tap(byPad ? pad.dpadRight : keys[Key::RightArrow]);
                game.Step();
                const std::vector<Ref<MinigameHelpAction>> seen = badgesSeen();
                // Has to be an ASSERT, because front() on an empty vector is undefined behaviour.
                ASSERT_EQ(seen.size(), 1) << "after " << step + 1 << " steps";
                EXPECT_TRUE(seen.front()->GetComponentInParent<CursorTarget>()->mark->ActiveSelf());
                reached.insert(seen.front());
            }
            // Two different hints must have been reached. Had the second arrow stayed on the same
            // item, the set would hold one.
            EXPECT_EQ(reached.size(), 2);
            EXPECT_GT(hinted().size(), 2);
        }
    }
}

// What the arrows have reached wears a ring that a child sees, and only that; the mouse sees none. In the sandbox that
// takes in the cross that leaves.
TEST(MinigameFocus, TheThingThatTheArrowsReachIsRingedAndNothingElse) {
    // The first entry spells out std::pair so that the list's type can be deduced; the bare braces
    // after it take that type. Both halves are plain character pointers.
    for (const auto& [name, config] : {std::pair{"Alchemy", "QuestConfig"},
                                       {"Medicine", "QuestConfig"},
                                       {"Puzzle", "QuestConfig"},
                                       {"Alchemy", "SandboxConfig"},
                                       {"Medicine", "SandboxConfig"},
                                       {"Puzzle", "SandboxConfig"}}) {
        SCOPED_TRACE(fmt::format("{} {}", name, config));
        MinigameVisit game(name, config);
        const auto ringed = [] {
            std::vector<Ref<CursorTarget>> shown;
            for (const Ref<CursorTarget>& target : FindComponents<CursorTarget>()) {
                // Checked on every call of ringed(): a target without a mark is accepted only if
                // it is a place to put things down.
                EXPECT_TRUE(target->mark || target->use == CursorTarget::Use::PutDown) << target->Owner().Path();
                if (target->mark && target->mark->ActiveInHierarchy())
                    shown.push_back(target);
            }
            return shown;
        };
        EXPECT_TRUE(ringed().empty());
        std::set<Ref<CursorTarget>> visited;
        for (const Key key : {Key::RightArrow, Key::RightArrow, Key::LeftArrow, Key::UpArrow, Key::DownArrow}) {
            game.hands.Tap(key);
            game.Step();
            const std::vector<Ref<CursorTarget>> shown = ringed();
            ASSERT_EQ(shown.size(), 1) << EnumName(key);
            const Vec2 cursor = GetSystem<InputSystem>().FindOrAddDevice<VirtualMouseDevice>().CursorPosition();
            EXPECT_TRUE(shown.front()->ScreenBox()->Contains(cursor));
            visited.insert(shown.front());
        }
        // Some of the five arrows may lead back to a target already seen, so the test asks for two
        // different ones, not five.
        EXPECT_GE(visited.size(), 2);
        // The string_view makes this compare the text; two character pointers would be compared by
        // address.
        if (std::string_view(config) == "SandboxConfig") {
            const SceneObject& cross = *FindComponent<MinigameEndingController>()->Owner().Find("HubButton");
            // How many presses lead up to the cross depends on where the arrows above ended, so it
            // gets up to four and stops as soon as the cross is ringed.
            for (int press = 0; press < 4 && !cross.GetComponent<CursorTarget>()->mark->ActiveInHierarchy(); ++press) {
                game.hands.Tap(Key::UpArrow);
                game.Step();
            }
            EXPECT_TRUE(cross.GetComponent<CursorTarget>()->mark->ActiveInHierarchy());
            EXPECT_EQ(ringed().size(), 1);
        }
        game.hands.MoveMouse({300, 300});
        game.Step();
        EXPECT_TRUE(ringed().empty());
    }
}

// A swapped strip moves off under the cursor, and the ring stays with the cursor, on the strip that comes in.
TEST(MinigameFocus, TheRingStaysUnderTheCursorAsASwappedStripMovesAway) {
    MinigameVisit game("Puzzle");
    const auto ringed = [] {
        std::vector<Ref<CursorTarget>> shown;
        for (const Ref<CursorTarget>& target : FindComponents<CursorTarget>())
            if (target->mark && target->mark->ActiveInHierarchy())
                shown.push_back(target);
        return shown;
    };
    // Two rounds of moving right and pressing Z, with a pause after each key so that the game can
    // respond before the next one.
    for (const Key key : {Key::RightArrow, Key::Z, Key::RightArrow, Key::Z}) {
        game.hands.Tap(key);
        game.Run(0.3f);
    }
    // Lets the strips finish moving, so that the ring and the cursor are compared at rest.
    game.Run(2);
    const std::vector<Ref<CursorTarget>> shown = ringed();
    ASSERT_EQ(shown.size(), 1);
    const Vec2 cursor = GetSystem<InputSystem>().FindOrAddDevice<VirtualMouseDevice>().CursorPosition();
    EXPECT_TRUE(shown.front()->ScreenBox()->Contains(cursor));
}

// A keys hint draws the keys it names and nothing else: an arrow's badge keeps no Z from the badge it is made from.
TEST(MinigameHints, EachKeysPictureDrawsItsOwnKeysAndNoOther) {
    // Multisets ignore the order of the sprites but count repeats: two "z" sprites would not equal
    // {"z"}.
    const std::vector<std::pair<std::string, std::multiset<std::string>>> pictures = {
        {"Shared/KeyHint", {"z"}},
        {"Shared/KeyUpHint", {"up"}},
        {"Shared/KeyDownHint", {"down"}},
        {"Shared/KeyLeftHint", {"left"}},
        {"Shared/KeyRightHint", {"right"}},
        {"Shared/KeysTurnHint", {"left", "right"}},
        {"Shared/KeysArrowsHint", {"up", "down", "left", "right"}},
        {"Hoverboard/KeysLevelHint", {"up", "down"}},
    };
    HeadlessGame game;
    for (const auto& [path, keys] : pictures) {
        SCOPED_TRACE(path);
        // A renderer without a sprite goes in as "nothing", so it fails the comparison instead of
        // being passed over.
        std::multiset<std::string> drawn;
        for (const Ref<SpriteRenderer>& picture :
             game.Spawn("Templates/Minigames/" + path)->GetComponentsInChildren<SpriteRenderer>())
            drawn.insert(picture->sprite ? picture->sprite->Name() : "nothing");
        EXPECT_EQ(drawn, keys);
    }
}

TEST(MinigameEnding, OnlyTheFirstWayOutCountsAndAQuestGameIgnoresTheExitInput) {
    MinigameVisit game("RiddleBook");
    game.hands.Tap(Key::Escape);
    game.Run(2);
    ASSERT_TRUE(MinigamePlayer::IsMinigameRunning());

    MinigameEndingController& ending = *FindComponent<MinigameEndingController>();
    // Unscaled time, so that the measured wait does not depend on the game's time scale.
    const float endedAt = Time::UnscaledNow();
    ending.Endgame("okay");
    // The result "okay" is shown with the good picture; "great" further down has a picture of its
    // own.
    EXPECT_EQ(ending.finalResult->GetSprite(), ending.goodFinalResult);
    EXPECT_TRUE(MinigameManager::Instance()->minigameCompleted);
    game.Run(0.5f);
    // Either would return sooner than the ending's own two seconds, had it started a return of its own.
    ending.ForceExitMinigame();
    ending.Endgame("great");
    // The later call still changes the picture, although the ending is already under way.
    EXPECT_EQ(ending.finalResult->GetSprite(), ending.greatFinalResult);

    ASSERT_TRUE(game.RunUntil([] { return SceneManager::Instance()->IsLoading(); }));
    // A return started by the forced exit would have begun loading after about 0.5 seconds. The
    // ending's own takes two, and 1.9 leaves a little room for the length of a frame.
    EXPECT_GT(Time::UnscaledNow() - endedAt, 1.9f);
    ASSERT_TRUE(game.RunUntil(IsBackInTheWorld));
    // Checked again after the return, since the forced exit in between must not take the
    // completion back.
    EXPECT_TRUE(MinigameManager::Instance()->minigameCompleted);
}

// Seven minigames by four ways of playing give 28 runs of each TEST_P above. The prefix is left
// empty.
INSTANTIATE_TEST_SUITE_P(, EveryMinigame,
                         testing::Combine(testing::ValuesIn(minigames), testing::ValuesIn(everyControls)),
                         [](const auto& info) {
                             // Gives names such as "Puzzle_Touch". They must be unique within the
                             // suite, so both parts are needed.
                             return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param).name);
                         });

}
}
