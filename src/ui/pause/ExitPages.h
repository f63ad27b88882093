#pragma once

#include "ui/framework/UIElement.h"

namespace Brindlecove::UI::Menus {

/// Asks before the game is left for the title screen. Nothing is saved.
class ExitGameConfirmPage : public UIElement {
public:
    void Describe(Engine::Fields& fields) override;
    void SetButtonIcons(const Services::UIButtonIconSet&) override {}

    /// Raises `LeaveEvent` first, so that the menu closes before the game goes.
    void ReturnToTitleScreen();

    Engine::Event<> LeaveEvent;

private:
    std::string _startupScenePath = "Scenes/TitleScreen";
};

/// Asks before the character editor is left. What its buttons do is authored.
class ConfirmExitPage : public UIElement {
public:
    void SetButtonIcons(const Services::UIButtonIconSet&) override {}
};

}
