#include "engine/Engine.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/data/DataManager.h"
#include "foundation/saves/SaveLoadService.h"
#include "foundation/scenes/SceneManager.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "support/players/MenuPlayer.h"
#include "ui/UIManager.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "ui/notifications/NotificationsController.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

TEST(PauseMenu, ShowsTheSavingIconOnlyForASaveThatReachedTheDisk) {
    const TemporaryFolder folder;
    StartedGame game({}, {.dataFolder = folder.Path() / "data"});
    MenuPlayer player(game, game.hands, MenuDevice::Keyboard);
    const auto showsIconAfterSaving = [&] {
        game.Run(4);
        game.Data().AddCurrency(1);
        player.Pause();
        player.Choose("Save game");
        return UIManager::Instance()->notifications->SavingIcon()->ActiveSelf();
    };
    EXPECT_TRUE(showsIconAfterSaving());

    std::filesystem::remove_all(folder.Path() / "data");
    std::ofstream(folder.Path() / "data") << "a file where the folder was";
    EXPECT_FALSE(showsIconAfterSaving());
    EXPECT_GT(game.TakeErrors(""), 0);
    EXPECT_EQ(Time::Scale(), 1);
    // The store tries again when the game ends.
    std::filesystem::remove(folder.Path() / "data");
}

// A line of dialogue that begins as the menu opens takes the selection, and must keep it when the menu closes, or
// neither the keys nor a gamepad could read on.
TEST(PauseMenu, ClosingLeavesASelectionOutsideTheMenuAlone) {
    StartedGame game;
    MenuPlayer player(game, game.hands, MenuDevice::Keyboard);
    player.Pause();
    const Ref<SceneObject> outside = FindOnScreen("Controls/Action");
    EventSystem::Current().SetSelected(outside);
    player.Cancel("Close");
    EXPECT_FALSE(UIManager::Instance()->IsMenuOpen());
    EXPECT_EQ(EventSystem::Current().Selected(), outside);
}

TEST(PauseMenu, GoesHomeFromAnotherLevelButNotFromHome) {
    StartedGame game({.region = "Grotto"});
    MenuPlayer player(game, game.hands, MenuDevice::Gamepad);
    SceneManager::Instance()->SetPlayerLightEnabled(true);
    player.Pause();
    player.Choose("To the lighthouse");
    game.AwaitArrival();
    EXPECT_EQ(Scenes::ActiveName(), "Workshop");
    EXPECT_FALSE(SceneManager::Instance()->isPlayerLightEnabled);

    player.Pause();
    player.Choose("To the lighthouse");
    EXPECT_FALSE(SceneManager::Instance()->IsLoading());
    EXPECT_EQ(Time::Scale(), 0);
}

// A scene change fades on game time, so a pause would hold it for ever, under a lock that keeps the keys from the menu.
TEST(PauseMenu, WaitsUntilTheSceneHasChanged) {
    StartedGame game({.region = "Grotto"});
    MenuPlayer player(game, game.hands, MenuDevice::Keyboard);
    player.Pause();
    player.Choose("To the lighthouse");
    ASSERT_TRUE(SceneManager::Instance()->IsLoading());
    // As a press that reaches the pause in the frame in which the change begins.
    FindComponent<OnScreenControlsSystem>()->Pause();
    EXPECT_FALSE(UIManager::Instance()->IsMenuOpen());
    EXPECT_EQ(Time::Scale(), 1);
    game.AwaitArrival();
    EXPECT_EQ(Scenes::ActiveName(), "Workshop");
}

// A defeat and a lost fight fade to black and back on game time, as a scene change does.
TEST(PauseMenu, WaitsUntilARevivalHasFadedIn) {
    StartedGame game({.region = "Yard", .marker = "practice"});
    MenuPlayer player(game, game.hands, MenuDevice::Keyboard);
    SceneManager& scenes = *SceneManager::Instance();
    const std::pair<const char*, std::function<void()>> revivals[] = {
        {"defeat", [&] { scenes.RestartExploration(); }},
        {"lost fight",
         [&] {
             scenes.EnterCombat("practice", false);
             scenes.RestartCombat("practice");
         }},
    };
    for (const auto& [name, revive] : revivals) {
        SCOPED_TRACE(name);
        revive();
        game.Step(3);
        ASSERT_TRUE(scenes.IsFading());
        player.Pause();
        EXPECT_FALSE(UIManager::Instance()->IsMenuOpen());
        EXPECT_EQ(Time::Scale(), 1);
        game.Run(1);
        EXPECT_FALSE(scenes.IsFading());
        player.Pause();
        EXPECT_TRUE(UIManager::Instance()->IsMenuOpen());
        player.Cancel("Close");
    }
}

TEST(PauseMenu, CancelStepsBackFromEachPageAndAMovedVolumeIsStored) {
    StartedGame game;
    MenuPlayer player(game, game.hands, MenuDevice::Keyboard);
    player.Pause();
    for (const char* page : {"Quit to title", "Pause/Debug"}) {
        if (!Host::isDevelopmentBuild && page == std::string_view("Pause/Debug"))
            continue;
        player.Choose(page);
        EXPECT_NE(SelectedName(), "Resume");
        game.hands.Tap(Key::Escape);
        EXPECT_EQ(SelectedName(), "Resume");
    }
    game.hands.Click(ScreenPointOf("Music/Slider", {0.01f, 0.5f}));
    game.hands.Tap(Key::Escape);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(DataManager::Instance()->GetSaveLoadService()->GetVolume(Services::Audio::AudioChannelID::Music), 0);
}

}
}
