/*
 * Holds only the widgets of the error page; the message is written from outside through ErrorText,
 * and leaving the page is up to the controller that listens to its CloseRequestEvent.
 */
#pragma once

#include "ui/framework/UIElement.h"

namespace Brindlecove::Engine {
class Button;
class Text;
}

namespace Brindlecove::UI::Menus {

/// Lies over the vending machine and says why a purchase failed.
class VendingErrorPage : public UIElement {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    void SetButtonIcons(const Services::UIButtonIconSet& icons) override;

    Engine::Ref<Engine::Button> ExitButton() const { return _exitButton; }
    Engine::Ref<Engine::Text> ErrorText() const { return _errorText; }

private:
    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Engine::Text> _errorText;
};

}
