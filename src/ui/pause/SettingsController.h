#pragma once

#include "ui/framework/MenuController.h"

namespace Brindlecove::Engine {
class Button;
}

namespace Brindlecove::UI::Menus {

/// The page of the settings menu. Its controls work by themselves.
class SettingsPage : public UIElement {
public:
    void Describe(Engine::Fields& fields) override;
    void SetButtonIcons(const Services::UIButtonIconSet& icons) override;

    Engine::Ref<Engine::Button> ExitButton() const { return _exitButton; }

private:
    Engine::Ref<Engine::Button> _exitButton;
};

/// The title screen's settings: a menu of one page.
class SettingsController : public MenuController {
protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
};

}
