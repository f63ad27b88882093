/*
 * Runs the first screen: it opens the save and settings menus, blocks its own controls while one
 * is open, and loads the start-up scene once the save menu raises `PlayEvent`. `OnBegin` may start
 * a routine that destroys the managers of an earlier run, and `LoadStartupScene` waits for it
 * through `tearDown`. The chosen preset is kept in a static member, so it outlives this screen.
 */
#include "ui/title/TitleScreen.h"

#include "engine/Engine.h"
#include "engine/content/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/managers/ManagerInitializer.h"
#include "foundation/saves/SerializablePlayerData.h"
#include "foundation/utilities/ExtensionMethods.h"
#include "ui/pause/SettingsController.h"
#include "ui/title/SaveMenuController.h"
#include "ui/widgets/NotificationUI.h"

namespace Brindlecove::UI {

using namespace Engine;

using Menus::MenuController;

void TitleScreen::Describe(Fields& fields) {
    fields("startupScenePath", startupScenePath, "scene");
    fields("versionText", versionText);
    fields("_firstSelected", _firstSelected);
    fields("_canvasGroup", _canvasGroup);
    fields("_saveMenuController", _saveMenuController);
    fields("_settingsMenu", _settingsMenu);
    fields("_howToPlay", _howToPlay);
    fields("_inputService", _inputService);
    fields.Operation("OnStartButtonClicked", this, &TitleScreen::OnStartButtonClicked);
    fields.Operation("OnStartWithOverrideClicked", this, &TitleScreen::OnStartWithOverrideClicked);
    fields.Operation("Settings", this, &TitleScreen::Settings);
    fields.Operation("Quit", this, &TitleScreen::Quit);
}

void TitleScreen::OnActivated() {
    // Both menus get the same pair of listeners, so opening either one blocks this screen and
    // closing it frees the screen again.
    for (const Ref<MenuController>& menu : std::array<Ref<MenuController>, 2>{_saveMenuController, _settingsMenu}) {
        menu->MenuOpenedEvent.Add(this, &TitleScreen::DisableInteraction);
        menu->MenuClosedEvent.Add(this, &TitleScreen::EnableInteraction);
    }
    _saveMenuController->PlayEvent.Add(this, &TitleScreen::StartGame);
    _inputService->PauseEvent.Add(this, &TitleScreen::OnPause);
}

void TitleScreen::OnDeactivated() {
    // Each removal matches an addition in `OnActivated`. A listener left behind would be added a
    // second time at the next activation and then run twice for each event.
    _inputService->PauseEvent.RemoveAll(this);
    for (const Ref<MenuController>& menu : std::array<Ref<MenuController>, 2>{_saveMenuController, _settingsMenu}) {
        menu->MenuOpenedEvent.RemoveAll(this);
        menu->MenuClosedEvent.RemoveAll(this);
    }
    _saveMenuController->PlayEvent.RemoveAll(this);
}

void TitleScreen::OnBegin() {
    UpdateVersionText();
    // An initializer is found only when an earlier run left one; otherwise `tearDown` keeps its
    // default state.
    if (const Ref<ManagerInitializer> earlierRun = FindComponent<ManagerInitializer>())
        tearDown = StartRoutine(earlierRun->DestroyManagers());
    // The pause action, which opens the settings, belongs to the player's map.
    _inputService->SetCurrentActionMap(_inputService->Controls().PlayerCharacter());
    EnableInteraction();
}

void TitleScreen::OnStartButtonClicked() {
    _saveMenuController->Open();
}

void TitleScreen::OnStartWithOverrideClicked(Ref<PlayerDataPreset> preset) {
    playerDataOverride = std::move(preset);
    _saveMenuController->Open();
}

void TitleScreen::Settings() {
    _settingsMenu->Open();
}

void TitleScreen::OnPause() {
    // Without a note, or with one that has no canvas group, `note` is null and the pause key goes
    // straight to the settings.
    if (const Ref<CanvasGroup> note = _howToPlay ? _howToPlay->GetComponent<CanvasGroup>() : nullptr;
        note && ExtensionMethods::IsVisible(*note))
        _howToPlay->Hide();
    else
        Settings();
}

void TitleScreen::Quit() {
    Host::Quit();
}

void TitleScreen::EnableInteraction() {
    _canvasGroup->SetInteractable(true);
    // This also runs when a menu closes, so the focus returns to `_firstSelected`, whichever
    // control opened the menu.
    EventSystem::Current().SetSelected(_firstSelected);
}

void TitleScreen::DisableInteraction() {
    _canvasGroup->SetInteractable(false);
}

void TitleScreen::StartGame() {
    // The exchange sets the flag and returns its old value: the first call gets false and starts
    // the routine, a second gets true and does nothing, even while the first still waits.
    if (!std::exchange(isStarting, true))
        StartRoutine(LoadStartupScene());
}

// Tests the tear-down once a frame, so that the frames in which it does its work go on meanwhile.
Routine TitleScreen::LoadStartupScene() {
    // Leaving sooner would end the tear-down halfway, and the new managers would meet the old ones.
    while (tearDown.IsRunning())
        co_await NextFrame();
    Scenes::Load(startupScenePath);
}

void TitleScreen::UpdateVersionText() {
    versionText->SetText(std::string(Host::Version()));
}

}
