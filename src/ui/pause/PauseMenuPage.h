#pragma once

#include "ui/framework/UIElement.h"

namespace Brindlecove::Engine {
class Button;
}

namespace Brindlecove::UI::Menus {

/// The first page of the pause menu: saving, going home, quitting, and the way to the debug tools.
class PauseMenuPage : public UIElement {
public:
    void Describe(Engine::Fields& fields) override;
    void SetButtonIcons(const Services::UIButtonIconSet& icons) override;

    void Save();
    /// Gives up the present outing, with its resources and the progress of its quests, and travels to the hub level.
    /// Does nothing in the hub.
    void ReturnToTimeLab();
    void OnQuitButton() { QuitEvent.Raise(); }
    void OnDebugButton() { DebugEvent.Raise(); }

    Engine::Ref<Engine::Button> SaveButton() const { return _saveButton; }
    Engine::Ref<Engine::Button> ExitButton() const { return _exitButton; }

    Engine::Event<> QuitEvent;
    Engine::Event<> DebugEvent;

private:
    Engine::Ref<Engine::Button> _saveButton;
    Engine::Ref<Engine::Button> _exitButton;
};

}
