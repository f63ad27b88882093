/*
 * Tests the character editor by playing it. Each test starts a game, with save data of its own
 * where that matters, goes to an editor scene through Enter, and works the controls with a
 * MenuPlayer or with the game's hands. It then checks what a player would see, such as the
 * selected control and the lock notes, or what the player data holds. The game has to be started
 * first, since the player borrows its hands and Enter relies on its scene manager.
 */
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/data/DataManager.h"
#include "foundation/saves/SaveLoadService.h"
#include "foundation/scenes/SceneManager.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "support/players/MenuPlayer.h"
#include "ui/editor/CharacterEditorManager.h"
#include "ui/editor/Options.h"
#include "ui/pause/ExitPages.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using namespace UI::CharacterEditor;
using testing::ElementsAre;

// Waits for the arrival as well, so that callers can look up the new scene's controls at once.
void Enter(StartedGame& game, const std::string& scene) {
    SceneManager::Instance()->GoToScene(scene);
    game.AwaitArrival();
}

// The medal is worn from the start and no control for it is touched, so its place in the result
// shows that untouched parts survive. The crown is locked, and pressing it must leave no trace in
// the saved list.
TEST(CharacterEditor, OneChangeKeepsTheRestOfTheOutfitAndLockedOptionsDoNothing) {
    StartedGame game({.region = "Yard", .edit = [](SerializablePlayerData& data) {
                          data.selectedCharacterMaps.push_back("neckgear_medal");
                      }});
    MenuPlayer player(game, game.hands, MenuDevice::Mouse);
    Enter(game, "CharacterEditor");
    for (const char* control : {"Tabs/Hair", "HairColour/Teal", "HeadGear/Crown", "Tabs/Clothes", "Jacket/None"})
        player.Choose(control);
    player.Choose("Done");
    game.AwaitArrival();

    EXPECT_EQ(Scenes::ActiveName(), "Yard");
    // The data is read back through the save service, not from the running game, so the check
    // covers what leaving with Done has saved.
    const auto saved = DataManager::Instance()->GetSaveLoadService()->LoadPlayerData();
    EXPECT_EQ(saved->startingRegion.regionDefName, "Yard");
    // ElementsAre fixes order and number too, so the eyes and the hair must each appear twice, and
    // teal must have replaced both hair entries.
    EXPECT_THAT(saved->selectedCharacterMaps,
                ElementsAre("skin_honey", "eyes_round_brown", "eyes_round_brown", "hair_tousle_teal",
                            "hair_tousle_teal", "shirt_stripes", "pants_rolled", "shoes_plimsolls", "neckgear_medal"));
}

TEST(CharacterEditor, APadlockedOptionSaysHowItIsEarnedOnEveryTab) {
    StartedGame game({.region = "Yard", .edit = [](SerializablePlayerData& data) {
                          // The nanoblaster is unlocked so that the kit tab, too, has an open
                          // option to set against its locked ones.
                          data.skillsUnlocked = data.skillsActive = {"skill_nanoblaster"};
                      }});
    MenuPlayer player(game, game.hands, MenuDevice::Mouse);
    Enter(game, "CharacterEditor");
    for (const auto& [tab, locked, open] : {std::tuple{"Tabs/Face", "FaceGear/Patch", "FaceGear/None"},
                                            std::tuple{"Tabs/Hair", "HeadGear/Crown", "HeadGear/Beanie"},
                                            std::tuple{"Tabs/Clothes", "Jacket/Racer", "Jacket/None"},
                                            std::tuple{"Tabs/Kit", "Tools/Lasso", "Tools/NanoBlaster"},
                                            std::tuple{"Tabs/Kit", "Boosts/Health", "Tools/NanoBlaster"}}) {
        SCOPED_TRACE(locked);
        player.Choose(tab);
        const Ref<Option> lockedOption = FindOnScreen(locked)->GetComponent<Option>();
        const Ref<Option> openOption = FindOnScreen(open)->GetComponent<Option>();
        ASSERT_TRUE(lockedOption->IsLocked());
        // The open option is pressed as well, to show that a press alone brings up no note: it
        // takes a lock.
        game.hands.Click(ScreenPointOf(open));
        game.hands.Click(ScreenPointOf(locked));
        EXPECT_TRUE(lockedOption->LockNote()->ActiveSelf());
        EXPECT_FALSE(openOption->LockNote()->ActiveSelf());
        // It covers none of the options on its page.
        const Rect note = RectTransform::Of(*lockedOption->LockNote()).ScreenRect();
        // Two parents up from an option lies the page, so the options of every row on it are
        // compared with the note, the locked one included.
        const Ref<SceneObject> page = lockedOption->Owner().Parent()->Parent();
        for (const Ref<Option>& option : page->GetComponentsInChildren<Option>())
            EXPECT_FALSE(note.Overlaps(RectTransform::Of(option->Owner()).ScreenRect())) << option->Owner().Name();
        EXPECT_THAT(lockedOption->LockNote()->GetComponentInChildren<Text>()->GetText(), testing::HasSubstr("travels"));
        // A note raised by a mouse press goes away by itself and must be gone after 3.5 seconds.
        game.Run(3.5f);
        EXPECT_FALSE(lockedOption->LockNote()->ActiveSelf());
    }
}

TEST(CharacterEditor, APadlockedOptionPressedAfterAnotherTakesItsNotesPlace) {
    StartedGame game({.region = "Yard"});
    MenuPlayer player(game, game.hands, MenuDevice::Mouse);
    Enter(game, "CharacterEditor");
    for (const auto& [tab, first, second] : {std::tuple{"Tabs/Face", "FaceGear/Goggles", "FaceGear/Patch"},
                                             std::tuple{"Tabs/Kit", "Tools/Lasso", "Boosts/Health"}}) {
        SCOPED_TRACE(tab);
        player.Choose(tab);
        const Ref<Option> firstOption = FindOnScreen(first)->GetComponent<Option>();
        const Ref<Option> secondOption = FindOnScreen(second)->GetComponent<Option>();
        ASSERT_TRUE(firstOption->IsLocked() && secondOption->IsLocked());
        game.hands.Click(ScreenPointOf(first));
        // Half a second is far less than the 3.5 seconds that the test above allows a note, so it
        // falls to the second press to take the first note away.
        game.Run(0.5f);
        game.hands.Click(ScreenPointOf(second));
        EXPECT_FALSE(firstOption->LockNote()->ActiveSelf());
        EXPECT_TRUE(secondOption->LockNote()->ActiveSelf());
        // The second note runs out here, so that none is left over when the next tab's pair is
        // tried.
        game.Run(3.5f);
    }
}

// Holds nothing of its own: it only carries the device as the parameter, so that the same test
// runs once with the keys and once with a gamepad.
class PadlockByDevice : public testing::TestWithParam<MenuDevice> {};

TEST_P(PadlockByDevice, APadlockedOptionReachedByTheArrowsSaysHowItIsEarnedWhileItIsSelected) {
    StartedGame game({.region = "Yard"});
    MenuPlayer player(game, game.hands, GetParam());
    Enter(game, "CharacterEditor");
    for (const auto& [tab, open, locked] : {std::tuple{"Tabs/Face", "FaceGear/Spectacles", "FaceGear/Goggles"},
                                            std::tuple{"Tabs/Hair", "HeadGear/Beanie", "HeadGear/Crown"},
                                            std::tuple{"Tabs/Clothes", "Jacket/None", "Jacket/Racer"}}) {
        SCOPED_TRACE(locked);
        player.Choose(tab);
        const Ref<Option> lockedOption = FindOnScreen(locked)->GetComponent<Option>();
        ASSERT_TRUE(lockedOption->IsLocked());
        // Starting on the open neighbour shows the note hidden first, so that its appearance can
        // be put down to the move onto the locked option.
        player.Focus(open);
        EXPECT_FALSE(lockedOption->LockNote()->ActiveSelf());
        player.Focus(locked);
        // This stops the test if the selection passed over the locked option, as the checks after
        // it would then say nothing about being selected.
        ASSERT_EQ(SelectedName(), FindOnScreen(locked)->Name());
        EXPECT_TRUE(lockedOption->LockNote()->ActiveSelf());
        EXPECT_TRUE(lockedOption->GetToggle()->highlight->ActiveSelf());
        // Read slowly, and pressed: it stays, refuses and changes nothing.
        const std::vector<std::string> before = game.Data().selectedCharacterMaps;
        // Four seconds outlast the time after which a note from a mouse press is gone. They are
        // waited out both before and after the press, so neither the selection nor the press may
        // set the note to expire.
        game.Run(4);
        player.Choose(locked);
        game.Run(4);
        EXPECT_TRUE(lockedOption->LockNote()->ActiveSelf());
        EXPECT_FALSE(lockedOption->IsOn());
        // The outfit was copied before the press, so this compares two moments and not the live
        // data with itself.
        EXPECT_EQ(game.Data().selectedCharacterMaps, before);
        player.Focus(open);
        EXPECT_FALSE(lockedOption->LockNote()->ActiveSelf());
        EXPECT_FALSE(lockedOption->GetToggle()->highlight->ActiveSelf());
    }
}

// The suffixes must differ between parameters, because the framework rejects duplicate test names.
// A third device would need a name of its own here, as everything but the keyboard is called
// Gamepad.
INSTANTIATE_TEST_SUITE_P(CharacterEditor, PadlockByDevice, testing::Values(MenuDevice::Keyboard, MenuDevice::Gamepad),
                         [](const auto& info) { return info.param == MenuDevice::Keyboard ? "Keys" : "Gamepad"; });

TEST(CharacterEditor, TheArrowsGoAlongARowAndStopAtItsEndAndFromRowToRowInOrder) {
    StartedGame game({.region = "Yard"});
    Enter(game, "CharacterEditor");
    // The row's name is part of the answer because options in different rows can share a name, as
    // None does. With nothing selected it gives an empty string, so a lost selection fails the
    // comparison instead of ending the run.
    const auto selected = [] {
        const Ref<SceneObject> control = EventSystem::Current().Selected();
        return control ? control->Parent()->Name() + "/" + control->Name() : std::string();
    };
    // The face tab as a new player has it: two of the face things are padlocked, at the right end of their row, and
    // the arrows stop on them as on the others.
    struct Case {
        const char* from;
        Key key;
        const char* to;
    };
    // Where both names are the same, the arrow has to stop at the end of the row and not wrap
    // round. Up and down need not mirror each other: Spectacles and Goggles both lead up to
    // Violet, so a step down cannot return to both.
    const std::vector<Case> cases = {
        {"Skin/Sand", Key::RightArrow, "Skin/Honey"},
        {"Skin/Cocoa", Key::RightArrow, "Skin/Cocoa"},
        {"FaceGear/Spectacles", Key::RightArrow, "FaceGear/Goggles"},
        {"FaceGear/Goggles", Key::RightArrow, "FaceGear/Patch"},
        {"FaceGear/Patch", Key::RightArrow, "FaceGear/Patch"},
        {"FaceGear/Patch", Key::LeftArrow, "FaceGear/Goggles"},
        {"FaceGear/Goggles", Key::UpArrow, "EyesColour/Violet"},
        {"EyesStyle/Keen", Key::RightArrow, "EyesStyle/Keen"},
        {"EyesStyle/Round", Key::LeftArrow, "EyesStyle/Round"},
        {"Skin/Umber", Key::DownArrow, "EyesStyle/Keen"},
        {"Skin/Sand", Key::DownArrow, "EyesStyle/Lashes"},
        {"EyesStyle/Keen", Key::DownArrow, "EyesColour/Green"},
        {"EyesColour/Violet", Key::UpArrow, "EyesStyle/Keen"},
        {"FaceGear/Spectacles", Key::UpArrow, "EyesColour/Violet"},
        {"FaceGear/Plaster", Key::DownArrow, "Panel/Done"},
        {"Skin/Shell", Key::UpArrow, "Tabs/Face"},
    };
    for (const auto& [from, key, to] : cases) {
        // Each case selects its own starting point, so one wrong move does not upset the cases
        // after it. The steps on either side of the tap let the game take in the selection and
        // then the key.
        FindOnScreen(from)->GetComponent<Selectable>()->Select();
        game.Step();
        game.hands.Tap(key);
        game.Step();
        EXPECT_EQ(selected(), to) << from << " " << EnumName(key);
    }
}

TEST(CharacterEditor, EveryPlayerMapAndSkillHasAnOption) {
    StartedGame game;
    Enter(game, "CharacterEditor");
    const Ref<CharacterEditorManager> editor = FindComponent<CharacterEditorManager>();
    for (const auto& map : Resources::LoadAll<CharacterMapDef>("CharacterMaps/Player")) {
        // A map counts as covered when it is an option's own map or one of those that the option
        // composes; one without either is reported by name.
        EXPECT_TRUE(FirstWhere(editor->characterMapOptions, [&](const auto& option) {
            return option->characterMap == map || Contains(option->composes, map);
        })) << map->Name();
    }
    // Skills are compared by number alone, so this does not tell which one lacks an option.
    EXPECT_EQ(editor->abilityOptions.size(), DataManager::Instance()->skillDefs.size());
}

TEST(CharacterEditor, SwitchesSkillsAndEveryCopyOfAnUpgrade) {
    StartedGame game({.edit = [](SerializablePlayerData& data) {
        data.skillsUnlocked = data.skillsActive = {"skill_nanoblaster", "skill_gravitygun"};
        // Two copies of one upgrade are owned and none is switched on, while both skills start
        // active. The first round of presses therefore turns the skill off and the upgrade on.
        data.ownedStatUpgrades = {"Damage", "Damage"};
    }});
    MenuPlayer player(game, game.hands, MenuDevice::Keyboard);
    Enter(game, "CharacterEditor");
    // Six taps end on the kit tab, which the next check confirms before its controls are used
    // without choosing the tab first.
    for (int press = 0; press < 6; ++press)
        game.hands.Tap(Key::E);
    EXPECT_EQ(SelectedName(), "Kit");
    EXPECT_EQ(FindOnScreen("Damage/Amount")->GetComponent<Text>()->GetText(),
              fmt::format("+{}%", 2 * Resources::Load<StatUpgrade>("StatUpgrades/Damage")->percent));

    player.Choose("NanoBlaster");
    player.Choose("Boosts/Damage");
    EXPECT_THAT(game.Data().skillsActive, ElementsAre("skill_gravitygun"));
    // One press switches on both copies, and the later one must switch off both.
    EXPECT_THAT(game.Data().statUpgrades, ElementsAre("Damage", "Damage"));
    player.Choose("NanoBlaster");
    player.Choose("Boosts/Damage");
    // The skill returns at the end of the list, so the order differs from the one the game started
    // with.
    EXPECT_THAT(game.Data().skillsActive, ElementsAre("skill_gravitygun", "skill_nanoblaster"));
    EXPECT_THAT(game.Data().statUpgrades, ElementsAre());
}

TEST(CharacterEditor, ASkillSavedInAnotherCaseIsSwitchedOffAndOnAsItself) {
    StartedGame game({.edit = [](SerializablePlayerData& data) {
        data.skillsUnlocked = {"skill_nanoblaster", "skill_gravitygun"};
        data.skillsActive = {"Skill_NanoBlaster", "SKILL_GRAVITYGUN"};
    }});
    MenuPlayer player(game, game.hands, MenuDevice::Keyboard);
    Enter(game, "CharacterEditor");
    for (int press = 0; press < 6; ++press)
        game.hands.Tap(Key::E);

    player.Choose("NanoBlaster");
    // The saved Skill_NanoBlaster is found in spite of its capitals, and the other entry keeps its
    // saved spelling.
    EXPECT_THAT(game.Data().skillsActive, ElementsAre("SKILL_GRAVITYGUN"));
    player.Choose("NanoBlaster");
    // Switched on again, the skill is written in its own spelling and not in the one the save had.
    EXPECT_THAT(game.Data().skillsActive, ElementsAre("SKILL_GRAVITYGUN", "skill_nanoblaster"));
}

TEST(CharacterEditor, CancelAsksBeforeLeavingAndGivesTheSelectionBack) {
    StartedGame game;
    MenuPlayer player(game, game.hands, MenuDevice::Gamepad);
    Enter(game, "CharacterEditor");
    player.Choose("Skin/Amber");
    player.Cancel("Not yet");
    // The first cancel opens the question with Yes selected, the second closes it and returns to
    // Amber, and the third opens it again so that it can be answered.
    EXPECT_EQ(SelectedName(), "Yes");
    player.Cancel("Not yet");
    EXPECT_EQ(SelectedName(), "Amber");
    player.Cancel("Not yet");
    player.Choose("Yes!");
    game.AwaitArrival();
    EXPECT_EQ(Scenes::ActiveName(), "Workshop");
}

TEST(CharacterEditor, KeysAndGamepadsCarryOnWhereTheyWereOnceTheLostGamepadsPageCloses) {
    StartedGame game;
    Gamepad& pad = game.hands.PlugInGamepad();
    MenuPlayer player(game, game.hands, MenuDevice::Gamepad, &pad);
    Enter(game, "CharacterEditor");
    player.Choose("Skin/Amber");
    // Unplugging brings up a page of its own, with Continue selected. It is closed from the
    // keyboard, since the gamepad is gone by then.
    game.hands.Unplug(pad);
    ASSERT_EQ(SelectedName(), "Continue");
    game.hands.Tap(Key::Enter);
    EXPECT_EQ(SelectedName(), "Amber");
    game.hands.PlugBackIn(pad);
    // The same gamepad carries on after it is plugged back in, and its cancel reaches the editor
    // again.
    player.Cancel("Not yet");
    EXPECT_EQ(SelectedName(), "Yes");
}

// The cancel that leaves the lost gamepad's page is that page's alone: the editor beneath must not ask to be left.
TEST(CharacterEditor, CancelOnTheLostGamepadsPageLeavesOnlyThatPage) {
    StartedGame game;
    Gamepad& pad = game.hands.PlugInGamepad();
    MenuPlayer player(game, game.hands, MenuDevice::Gamepad, &pad);
    Enter(game, "CharacterEditor");
    const Ref<CharacterEditorManager> editor = FindComponent<CharacterEditorManager>();
    player.Choose("Skin/Amber");
    game.hands.Unplug(pad);
    ASSERT_EQ(SelectedName(), "Continue");
    game.hands.Tap(Key::Escape);
    EXPECT_FALSE(editor->ConfirmExitPage()->Owner().ActiveSelf());
    EXPECT_EQ(SelectedName(), "Amber");

    // With the page gone, the same key does open the editor's question. That shows that the first
    // press was kept from the editor, and not that the key does nothing there.
    game.hands.Tap(Key::Escape);
    EXPECT_TRUE(editor->ConfirmExitPage()->Owner().ActiveSelf());
    // A third press closes the question, returns the selection to Amber and stays in the editor.
    game.hands.Tap(Key::Escape);
    EXPECT_FALSE(editor->ConfirmExitPage()->Owner().ActiveSelf());
    EXPECT_EQ(SelectedName(), "Amber");
    EXPECT_EQ(Scenes::ActiveName(), "CharacterEditor");
}

TEST(CharacterEditor, NamesAreTrimmedAndOtherwiseKeptAsTyped) {
    // Spaces go from both ends, the wide U+3000 among them, while inner spaces and markup stay. A
    // name with nothing left becomes Player, and 50 letters are cut to 20.
    const std::pair<std::string, std::string> cases[] = {{"  Zoe Q ", "Zoe Q"},
                                                         {"   ", "Player"},
                                                         {"", "Player"},
                                                         {"\u3000<i>Ζωή", "<i>Ζωή"},
                                                         {std::string(50, 'w'), std::string(20, 'w')}};
    StartedGame game;
    // One game runs through all the cases, so the name of spaces is typed while Zoe Q is stored
    // and must replace it with Player, not leave it standing.
    for (const auto& [typed, stored] : cases) {
        Enter(game, "FirstCharacterEditor");
        game.hands.Type(typed);
        game.hands.Tap(Key::Enter);
        game.hands.Tap(Key::Enter);
        EXPECT_EQ(game.Data().playerName, stored);
        // After both presses of Enter there must still be an editor in the scene.
        EXPECT_TRUE(FindComponent<CharacterEditorManager>());
    }
}

}
}
