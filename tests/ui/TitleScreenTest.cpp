/*
 * Plays the title scene without a window and checks what a person would find there: the help note,
 * the settings, the save slots and the way into and out of a game. The fixture supplies the
 * running game, its input and helpers that write and read slots, and a derived fixture repeats a
 * test for each input device. A test usually stores its saves first and then opens the scene,
 * since the rows are read from what is stored. The last tests start from a game in play instead
 * and watch the frames in which its managers disappear one by one.
 */
#include "ui/title/TitleScreen.h"

#include "characters/EntityManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Scenes.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/audio/TitleScreenMusic.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/saves/SaveLoadService.h"
#include "foundation/utilities/ExtensionMethods.h"
#include "quests/GameKickoff.h"
#include "quests/QuestManager.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "support/players/MenuPlayer.h"
#include "ui/UIManager.h"
#include "ui/pause/PauseMenuPage.h"
#include "ui/pause/SettingsController.h"
#include "ui/title/SaveMenuController.h"
#include "ui/title/SaveSelectPage.h"
#include "ui/title/SaveSlotElement.h"
#include "ui/widgets/NotificationUI.h"

#include <gmock/gmock.h>

#include <bit>
#include <set>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using namespace UI::Menus;
using testing::ElementsAre;

class Title : public testing::Test {
protected:
    // Finds the save service through its content path, so the tests can prepare and inspect slots
    // without going through the menus.
    static Services::SaveLoadService& Saves() {
        return *Content::Load<Services::SaveLoadService>("Assets/Services/SaveLoadService");
    }

    // Writes a played save into a slot, numbered from 0. The fields set here are the ones that the
    // tests look for later: the name, $250 and the Market region. A failed ASSERT returns from
    // this helper only, so the calling test is marked as failed but still goes on.
    static void Store(int slot, const std::string& name) {
        SerializablePlayerData data = Content::Load<PlayerDataPreset>("Assets/Presets/Default")->GetData();
        data.isNewSave = false;
        data.playerName = name;
        data.currency = 250;
        data.startingRegion.regionDefName = "Market";
        ASSERT_TRUE(Saves().SaveData(data, slot));
    }

    // Collects the texts of one slot's row in the order in which its Text components are found, so
    // the expected lists must keep that order: number, name, region, money. The page must already
    // exist, so the save menu has to be open.
    static std::vector<std::string> RowTexts(int slot) {
        const auto row = FindComponent<SaveSelectPage>()->Slots().at(slot);
        std::vector<std::string> texts;
        for (const Ref<Text>& label : row->Owner().GetComponentsInChildren<Text>())
            texts.push_back(label->GetText());
        return texts;
    }

    // Loads the title by name and lets two frames pass, so that its components have begun before a
    // test presses anything. Calling it again loads the scene anew, which makes component
    // references from before the call stale.
    void Open() {
        game.LoadScene("TitleScreen");
        game.Step(2);
    }

    // Must stay above the hands, and both above any player in a derived fixture: members are built
    // in the order of declaration, and each later one takes the earlier ones as arguments.
    HeadlessGame game;
    Hands hands{game};
};

// Runs a test once for each device of the suite below. The same control names serve them all, and
// the player turns each choice into input for the device it was given.
class TitleByDevice : public Title, public testing::WithParamInterface<MenuDevice> {
protected:
    MenuPlayer player{game, hands, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, TitleByDevice,
                         testing::Values(MenuDevice::Keyboard, MenuDevice::Mouse, MenuDevice::Gamepad,
                                         MenuDevice::Touch));

TEST_F(Title, TheSceneThatTheGameOpensOnIsDrawnWhole) {
    // What the real game shows first, by the same call; a blank or half-drawn window has only a few colours.
    static constexpr std::size_t coloursOfAPicture = 100;
    // Loads by index where the other tests load by name, so the assertion below also pins the
    // title to index 0.
    Scenes::Load(0);
    game.Run(1);
    ASSERT_EQ(Scenes::ActiveName(), "TitleScreen");
    const Bitmap picture = game.Capture();
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
    std::set<std::uint32_t> colours;
    // The bit cast compiles only while a pixel is exactly 32 bits wide. The set keeps each
    // different value once, so its size is the number of colours.
    for (const Pixel& pixel : picture.pixels)
        colours.insert(std::bit_cast<std::uint32_t>(pixel));
    EXPECT_GT(colours.size(), coloursOfAPicture);
}

TEST_F(Title, EnterThreeTimesStartsTheFirstSlotThroughTheBootTextAndTheLoadingScene) {
    Open();
    // The first press opens the save menu; the next two pick the slot and confirm it. No pointer
    // or explicit selection is used, so this also checks what is selected at each stage.
    for (int press = 0; press < 3; ++press)
        hands.Tap(Key::Enter);
    ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "Startup"; }, 1));
    EXPECT_EQ(Saves().SelectedSlot(), 0);
    game.Run(1);
    EXPECT_THAT(FindOnScreen("Step")->GetComponent<Text>()->GetText(), testing::EndsWith("."));
    // The managers word their steps each in their own way; the screen shows them all in one.
    std::set<std::string> steps;
    // The condition doubles as a probe: it runs repeatedly while the scene loads and samples the
    // step label on the way.
    EXPECT_TRUE(game.RunUntil([&] {
        if (const Ref<SceneObject> step = Scenes::ActiveName() == "Startup" ? FindObject("Step") : nullptr) {
            const Text& label = *step->GetComponent<Text>();
            // Cuts the text at its first digit or full stop, so a counter does not pass for a new
            // step: "ITEMS 3." and "ITEMS 4." would both be kept as "ITEMS ". A text with neither
            // is kept whole.
            steps.insert(label.GetText().substr(0, label.GetText().find_first_of("0123456789.")));
            // Looks at the glyphs laid out for drawing and not at the string, because the capitals
            // may be made only when the text is laid out. Only the letters a to z are tested.
            EXPECT_TRUE(std::ranges::none_of(label.CurrentLayout().glyphs, [](const PlacedGlyph& glyph) {
                return glyph.character >= U'a' && glyph.character <= U'z';
            })) << label.GetText();
        }
        return Scenes::ActiveName() == "Loading";
    }));
    EXPECT_GT(steps.size(), 1);
    EXPECT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "FirstCharacterEditor"; }));
}

// Opens the note, leaves it up for a long while, and closes it in both ways: by the same button
// and by opening the settings.
TEST_P(TitleByDevice, TheHelpButtonOpensAndClosesANoteOnWalkingAndFightingByTheDeviceInUse) {
    Open();
    const Ref<CanvasGroup> group = FindComponent<NotificationUI>()->GetComponent<CanvasGroup>();
    const Ref<SceneObject> caption = FindOnScreen("Title/Buttons")->Find("HelpCaption");
    ASSERT_FALSE(ExtensionMethods::IsVisible(*group));
    ASSERT_FALSE(caption->ActiveSelf());

    player.Choose("Buttons/Help");
    EXPECT_TRUE(ExtensionMethods::IsVisible(*group));
    EXPECT_TRUE(caption->ActiveSelf());
    // For each device, how the note must begin and a phrase that it must contain. A device added
    // to the suite needs an entry here, or at() throws.
    const std::map<MenuDevice, std::pair<const char*, const char*>> words = {
        {MenuDevice::Keyboard, {"The arrow keys or W, A, S and D walk.", "press Z"}},
        {MenuDevice::Mouse, {"Hold the mouse button down on the ground to walk there.", "click the action button"}},
        {MenuDevice::Gamepad, {"The left stick walks.", "press A"}},
        {MenuDevice::Touch, {"Hold a finger on the ground to walk there.", "tap the action button"}},
    };
    const std::string& text = FindOnScreen("HowToPlay/Message")->GetComponent<Text>()->GetText();
    EXPECT_THAT(text, testing::StartsWith(words.at(GetParam()).first));
    EXPECT_THAT(text, testing::HasSubstr(words.at(GetParam()).second));
    EXPECT_THAT(text, testing::HasSubstr("fight the crabs"));
    // Far longer than the ten seconds or so after which a notification closes itself by default,
    // so this note must have that turned off.
    game.Run(30);
    EXPECT_TRUE(ExtensionMethods::IsVisible(*group)) << "it stays while it is read";

    player.Choose("Buttons/Help");
    EXPECT_FALSE(ExtensionMethods::IsVisible(*group));
    player.Choose("Buttons/Help");
    EXPECT_TRUE(ExtensionMethods::IsVisible(*group));
    // Opening the settings must hide the note and its caption together, or the two panels would
    // lie over each other.
    player.Choose("Buttons/Settings");
    EXPECT_FALSE(ExtensionMethods::IsVisible(*group));
    EXPECT_FALSE(caption->ActiveSelf());
}

// The note has no close button of its own: Esc, which closes every panel, closes it first, and only the next Esc opens
// the settings, as it does on a bare title.
TEST_F(Title, EscClosesTheNoteOnHowToPlayBeforeItOpensTheSettings) {
    Open();
    const Ref<CanvasGroup> note = FindComponent<NotificationUI>()->GetComponent<CanvasGroup>();
    const Ref<SettingsController> settings = FindComponent<SettingsController>();
    // Walks the selection to the help button, with a frame after each key so that one move is done
    // before the next begins. The assertion below catches a change in the layout of the buttons.
    for (const Key key : {Key::DownArrow, Key::DownArrow, Key::RightArrow}) {
        hands.Tap(key);
        game.Step();
    }
    ASSERT_EQ(SelectedName(), "Help");
    hands.Tap(Key::Enter);
    game.Step(2);
    ASSERT_TRUE(ExtensionMethods::IsVisible(*note));

    hands.Tap(Key::Escape);
    game.Step(2);
    EXPECT_FALSE(ExtensionMethods::IsVisible(*note));
    EXPECT_FALSE(settings->IsOpen());
    hands.Tap(Key::Escape);
    game.Step(2);
    EXPECT_TRUE(settings->IsOpen());
}

// Follows one deletion from refusal to confirmation, then checks that the neighbouring slot still
// plays.
TEST_P(TitleByDevice, DeletesOnlyTheChosenSlotAndOnlyOnceConfirmed) {
    Store(0, "Wren");
    // The tags are part of the name and must come back from the row unchanged.
    Store(1, "<b>Kit</b>");
    Open();
    player.Choose("Buttons/Play");
    // Rows count from one, so slot 1 is labelled "02". The region is compared with the
    // definition's display name, so rewording it does not break the test.
    EXPECT_THAT(RowTexts(1), ElementsAre("02", "<b>Kit</b>",
                                         Content::Load<RegionDef>("Assets/Regions/Market")->displayName, "$250"));

    player.Choose("02");
    player.Choose("Delete");
    player.Cancel("Keep it");
    // Backing out of the confirmation returns to the button that opened it, with the save still
    // there. Once the dropdown has been closed and opened again, it starts on "Yes" and not where
    // it was left.
    EXPECT_EQ(SelectedName(), "No");
    EXPECT_TRUE(Saves().GetSaveData(1));
    player.Cancel("Dropdown/Card/Close");
    player.Choose("02");
    EXPECT_EQ(SelectedName(), "Yes");

    player.Choose("Delete");
    player.Choose("Delete it");
    player.Choose("All right");
    EXPECT_FALSE(Saves().GetSaveData(1));
    EXPECT_TRUE(Saves().GetSaveData(0));
    // The emptied slot keeps its row and number and falls back to the placeholders of a new game;
    // the selection moves to slot 0.
    EXPECT_THAT(RowTexts(1), ElementsAre("02", "New Game", "??????", "$------"));
    EXPECT_TRUE(FindComponent<SaveSelectPage>()->Slots().at(0)->Selected());

    player.Choose("02");
    player.Choose("Not yet");
    player.Cancel("Slots/Panel/Close");
    EXPECT_FALSE(FindComponent<SaveMenuController>()->IsOpen());
    // Market is the region that Store wrote, so arriving there shows that slot 0 was loaded and
    // not started afresh.
    player.PlaySlot(0);
    EXPECT_EQ(Scenes::ActiveName(), "Market");
}

TEST_P(TitleByDevice, WarnsOfAnOutdatedSaveAndPlaysItAsANewGame) {
    // Writes the text straight into the preferences under the slot's key, as saving through the
    // service might replace the old version number.
    GetSystem<Preferences>().SetString(Saves().GetSlotKey(2),
                                       R"({"saveVersion": 3, "isNewSave": false, "playerName": "Old"})");
    Open();
    // Goes into the warning, back out and in again. Still being on the title afterwards shows that
    // reading the warning starts nothing.
    for (const char* control : {"Buttons/Play", "03", "Carry on", "Go back", "Carry on"})
        player.Choose(control);
    EXPECT_EQ(Scenes::ActiveName(), "TitleScreen");
    player.Choose("Play anyway");
    player.AwaitArrival();
    // The character editor is where a new game begins, so the old save's isNewSave of false was
    // not followed.
    EXPECT_EQ(Scenes::ActiveName(), "FirstCharacterEditor");
    EXPECT_EQ(Saves().SelectedSlot(), 2);
    EXPECT_GT(game.TakeErrors("incompatible player data save version"), 0);
}

TEST_P(TitleByDevice, ANewPlayerDressesSavesQuitsAndResumesOnTheSameSpotInTheSameClothes) {
    // Empties the quests of the preset that a new game is made from, and must therefore come
    // before the slot is played.
    Content::Load<PlayerDataPreset>("Assets/Presets/Default")->data.questsAvailable.clear();
    Open();
    player.PlaySlot(1);
    for (const char* control : {"Wren", "Mellow", "Confirm", "Skin/Cocoa", "Tabs/Hair", "HairStyle/Plaits", "Done"})
        player.Choose(control);
    player.AwaitArrival();
    ASSERT_EQ(Scenes::ActiveName(), "Workshop");
    // The scene may hold no kickoff, hence the test for one. It is switched off before the walk is
    // measured.
    if (const auto kickoff = FindComponent<GameKickoff>())
        kickoff->Owner().SetActive(false);
    const Vec2 arrival = EntityManager::Instance()->PlayerPosition();
    hands.Hold(Key::D, 0.3f);
    game.Run(0.5f);
    const Vec2 spot = EntityManager::Instance()->PlayerPosition();
    // Without a real walk the test would prove nothing, since a resumed player placed at the usual
    // arrival point would also be near the spot. The player must get more than 0.5 away here and
    // come back to within 0.01 below.
    ASSERT_GT(Distance(arrival, spot), 0.5f);

    player.Pause();
    player.Choose("Save game");
    // Saving closes the menu, so it has to be opened a second time to quit.
    player.Pause();
    player.Choose("Quit to title");
    player.Choose("Leave");
    player.PlaySlot(1);

    const SerializablePlayerData& data = DataManager::Instance()->playerData;
    EXPECT_LT(Distance(EntityManager::Instance()->PlayerPosition(), spot), 0.01f);
    EXPECT_EQ(data.playerName, "Wren");
    EXPECT_EQ(data.playerVoice, "Mellow");
    // Asks only that these maps are among those worn. The skin and the plaits come from the
    // choices above; other parts may be present too.
    EXPECT_THAT(data.selectedCharacterMaps,
                testing::IsSupersetOf({"skin_cocoa", "hair_plaits_brown", "eyes_round_brown"}));
}

TEST_F(Title, TheLastOfManySlotsScrollsIntoViewWithItsDropdown) {
    // Each turn fills a slot, selects it and asks for another. After slots 0 to 8 are full the
    // list ends with an empty slot 9, whose row reads "10".
    for (int slot = 0; slot < 9; ++slot) {
        Store(slot, "Kit");
        Saves().SetSelectedSlot(slot);
        Saves().AddSlotWhenFull();
    }
    Open();
    MenuPlayer player(game, hands, MenuDevice::Keyboard);
    player.Choose("Buttons/Play");
    player.Choose("10");
    EXPECT_EQ(Saves().SelectedSlot(), 9);
    // The pair is a position within the element in fractions, so {0, 0} is a corner of the list.
    // The answer must lie above that edge, or the dropdown would have opened out of view.
    EXPECT_GT(ScreenPointOf("Answers/Yes").y, ScreenPointOf("List", {0, 0}).y);
}

// A press in the frame in which the title appears reaches the start button before the save menu has begun.
TEST_F(Title, TheSaveMenuOpenedBeforeItBeginsStillShowsItsSlots) {
    // Loads the scene directly because Open would let two frames pass, and the menu would have
    // begun by then.
    game.LoadScene("TitleScreen");
    FindComponent<SaveMenuController>()->Open();
    game.Step(2);
    EXPECT_TRUE(FindComponent<SaveSelectPage>());
    hands.Tap(Key::Escape);
    game.Step(2);
    EXPECT_FALSE(FindComponent<SaveMenuController>()->IsOpen());
    EXPECT_EQ(SelectedName(), "Play");
}

TEST_F(Title, MusicMutedInTheSettingsIsStillMutedAtTheNextLaunch) {
    // Looks the music up on each call, since the scene is loaded twice here and a reference from
    // the first time would not survive.
    const auto volume = [] { return FindComponent<TitleScreenMusic>()->AudioSource()->Volume(); };
    Open();
    ASSERT_GT(volume(), 0);
    // Escape opens the settings, Down reaches the music slider, and holding Left for two seconds
    // runs it to zero. The second Escape closes the panel again.
    hands.Tap(Key::Escape);
    hands.Tap(Key::DownArrow);
    hands.Hold(Key::LeftArrow, 2);
    hands.Tap(Key::Escape);
    EXPECT_EQ(SelectedName(), "Play");
    EXPECT_EQ(volume(), 0);
    // Loading the title again stands for the next launch: the new music component has to take its
    // volume from what was stored.
    Open();
    EXPECT_EQ(volume(), 0);
}

TEST_F(Title, AStoredCountBelowOneListsNoSlotAndTheMenuStillCloses) {
    // The count is stored before the scene loads, so the page meets it when it builds its rows. It
    // must make none, and Escape must still work with no row to select.
    GetSystem<Preferences>().SetInt("numberOfSaves", -1);
    Open();
    hands.Tap(Key::Enter);
    const Ref<SaveMenuController> menu = FindComponent<SaveMenuController>();
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_TRUE(FindComponent<SaveSelectPage>()->Slots().empty());
    hands.Tap(Key::Escape);
    EXPECT_FALSE(menu->IsOpen());
}

TEST(TitleWithAPreset, ANewGameStartsFromThePresetChosenOnTheTitle) {
    HeadlessGame game(
        {.files = {{"Test/Castaway.json",
                    R"({"type": "PlayerDataPreset", "data": {"playerName": "Castaway", "currency": 7}})"}}});
    Hands hands{game};
    MenuPlayer player(game, hands, MenuDevice::Keyboard);
    game.LoadScene("TitleScreen");
    game.Step(2);
    // The choice lasts as long as the process, which here runs other tests too.
    struct ForgetThePreset {
        // The override is static and would carry over into later tests. A destructor clears it
        // even when a failed assertion leaves the test early.
        ~ForgetThePreset() { UI::TitleScreen::playerDataOverride = nullptr; }
    } forget;
    const Ref<PlayerDataPreset> preset = Content::Load<PlayerDataPreset>("Test/Castaway");
    // Calls the handler directly with the preset; from there the slot is chosen and confirmed as
    // for any other new game.
    FindComponent<UI::TitleScreen>()->OnStartWithOverrideClicked(preset);
    player.Choose("01");
    player.Choose("Answers/Yes");
    player.AwaitArrival();

    EXPECT_EQ(Scenes::ActiveName(), "FirstCharacterEditor");
    SerializablePlayerData& data = DataManager::Instance()->playerData;
    EXPECT_EQ(data.playerName, "Castaway");
    EXPECT_EQ(data.currency, 7);
    // Changes the running game's data and then looks at the preset. The game must play on a copy,
    // or each game would alter what the next one starts from.
    data.characterParty.emplace_back("pip");
    EXPECT_TRUE(preset->data.characterParty.empty());
}

TEST(TitleAfterAGame, TheNextSkillKeyIsIgnoredWhileTheManagersGo) {
    StartedGame game({.edit = [](SerializablePlayerData& data) {
        data.skillsUnlocked = data.skillsActive = {"skill_gravitygun", "skill_hoverboard"};
    }});
    MenuPlayer player(game, game.hands, MenuDevice::Keyboard);
    player.Pause();
    player.Choose("Quit to title");
    game.hands.Click(ScreenPointOf("Leave"));
    // The managers go one a frame, the interface before the player's input, so a press each frame finds the gap.
    for (int frame = 0; frame < 60 && !FindComponents<ManagerBase>(Inactive::Include).empty(); ++frame) {
        game.hands.Press(Key::C);
        game.Step();
        game.hands.Release(Key::C);
        game.Step();
    }
    EXPECT_TRUE(FindComponents<ManagerBase>(Inactive::Include).empty());
    EXPECT_EQ(game.TakeErrors(""), 0);
}

// The pause menu outlives the scene with the managers, which go one a frame. Left open, a cancel at the title stepped
// back from the confirmation to the pause page, whose buttons then acted on a world that was going.
TEST(TitleAfterAGame, ThePauseMenuIsClosedWhileTheManagersGo) {
    StartedGame game({.region = "Grotto"});
    MenuPlayer player(game, game.hands, MenuDevice::Keyboard);
    player.Pause();
    player.Choose("Quit to title");
    game.hands.Click(ScreenPointOf("Leave"));
    for (int frame = 0; frame < 60 && Scenes::ActiveName() != "TitleScreen"; ++frame)
        game.Step();
    // The interface must still exist here. If it had already gone, the closed menu would say
    // nothing about the frames in between.
    ASSERT_TRUE(UIManager::Instance());
    EXPECT_FALSE(UIManager::Instance()->IsMenuOpen());

    // A press is a frame of its own: that of the cancel is the first without the quests.
    game.hands.Press(Key::Escape);
    ASSERT_TRUE(UIManager::Instance());
    ASSERT_FALSE(QuestManager::Instance());
    // Runs only if the cancel has brought the pause page back. It then presses the button that
    // would change the scene, so the checks at the end would notice.
    if (FindComponent<PauseMenuPage>()) {
        EventSystem::Current().SetSelected(FindOnScreen("To the lighthouse"));
        game.hands.Press(Key::Enter);
        game.hands.Release(Key::Enter);
    }
    game.hands.Release(Key::Escape);
    game.Run(1);
    EXPECT_TRUE(FindComponents<ManagerBase>(Inactive::Include).empty());
    EXPECT_EQ(Scenes::ActiveName(), "TitleScreen");
    EXPECT_EQ(game.TakeErrors(""), 0);
}

TEST(TitleAfterAGame, QuittingLeavesNoManagerSoundOrSubscriptionBehind) {
    StartedGame game;
    MenuPlayer player(game, game.hands, MenuDevice::Keyboard);
    const auto input = Content::Load<Services::PlayerControlsInputService>("Assets/Input/InputService");
    // Counts the handlers of five events as one array, which compares element by element. A
    // handler left behind by a finished game would make its count one higher in the next.
    const auto listeners = [&] {
        return std::array{input->PauseEvent.HandlerCount(), input->UICancelEvent.HandlerCount(),
                          input->MoveEvent.HandlerCount(), input->ControlSchemeChangedEvent.HandlerCount(),
                          Scenes::SceneLoaded().HandlerCount()};
    };
    const auto quit = [&] {
        player.Pause();
        player.Choose("Quit to title");
        player.Choose("Leave");
    };
    // Taken during play and before the first quit, as the measure for both later games.
    const auto whilePlaying = listeners();
    quit();
    game.Run(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(FindComponents<ManagerBase>(Inactive::Include).empty());
    EXPECT_EQ(FindComponents<AudioSource>().size(), 1u);
    player.PlaySlot(0);
    game.AwaitArrival();
    EXPECT_EQ(listeners(), whilePlaying);

    // Starting again before the old managers have gone.
    player.Pause();
    player.Choose("Quit to title");
    game.hands.Click(ScreenPointOf("Leave"));
    // Two frames are too few for the managers to have gone, as they leave one a frame. The new
    // game therefore starts while old ones are still being removed.
    game.Step(2);
    FindComponent<UI::TitleScreen>()->StartGame();
    player.AwaitArrival();
    game.AwaitArrival();
    EXPECT_EQ(listeners(), whilePlaying);
}

}
}
