#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class CanvasGroup;
class Text;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove::UI::Menus {
class SaveMenuController;
class SettingsController;
}

namespace Brindlecove {
class NotificationUI;
class PlayerDataPreset;
}

namespace Brindlecove::UI {

/// The first screen. It tears down the managers of an earlier game, and offers to start, to change the settings and to
/// quit.
class TitleScreen : public Engine::Component {
public:
    /// When set, a new game starts from this preset instead of the default one.
    static inline Engine::Ref<PlayerDataPreset> playerDataOverride;

    void Describe(Engine::Fields& fields) override;

    void OnStartButtonClicked();
    void OnStartWithOverrideClicked(Engine::Ref<PlayerDataPreset> preset);
    void Settings();
    /// The pause key closes the note on how to play, which has no close button of its own, before it opens the
    /// settings.
    void OnPause();
    void Quit();
    void EnableInteraction();
    void DisableInteraction();
    /// Loads the start-up scene, once.
    void StartGame();
    void UpdateVersionText();

    Engine::Ref<Engine::SceneObject> FirstSelected() const { return _firstSelected; }
    Engine::Ref<Engine::CanvasGroup> GetCanvasGroup() const { return _canvasGroup; }
    Engine::Ref<Menus::SaveMenuController> SaveMenu() const { return _saveMenuController; }
    Engine::Ref<Menus::SettingsController> SettingsMenu() const { return _settingsMenu; }
    Engine::Ref<Services::PlayerControlsInputService> InputService() const { return _inputService; }

    std::string startupScenePath = "Scenes/Startup";
    Engine::Ref<Engine::Text> versionText;

protected:
    void OnActivated() override;
    void OnBegin() override;
    void OnDeactivated() override;

private:
    Engine::Routine LoadStartupScene();

    bool isStarting = false;
    Engine::RoutineHandle tearDown;
    Engine::Ref<Engine::SceneObject> _firstSelected;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Menus::SaveMenuController> _saveMenuController;
    Engine::Ref<Menus::SettingsController> _settingsMenu;
    Engine::Ref<NotificationUI> _howToPlay;
    Engine::Ref<Services::PlayerControlsInputService> _inputService;
};

}
