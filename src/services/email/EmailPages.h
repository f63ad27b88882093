#pragma once

#include "ui/framework/UIElement.h"

namespace Brindlecove::Engine {
class Button;
class InputField;
class Text;
}

namespace Brindlecove::UI::Menus {

/// The invitation to sign up.
class EmailPopupPage : public UIElement {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    void SetButtonIcons(const Services::UIButtonIconSet& icons) override;

    void OnSignUpButton() { SignUpEvent.Raise(); }

    Engine::Ref<Engine::Button> ExitButton() const { return _exitButton; }

    Engine::Event<> SignUpEvent;

private:
    Engine::Ref<Engine::Button> _exitButton;
};

/// Takes the address, and passes it on only when it looks like one.
class EmailFormPage : public UIElement {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    void SetButtonIcons(const Services::UIButtonIconSet& icons) override;

    void OnSubmitButton();
    void OnInputChange(const std::string& text);
    /// Something, one at sign, and something with a dot inside it, all without white space.
    bool IsValidEmail() const;

    Engine::Ref<Engine::InputField> Email() const { return _email; }
    Engine::Ref<Engine::Text> ValidationText() const { return _validationText; }
    Engine::Ref<Engine::Button> ExitButton() const { return _exitButton; }

    Engine::Event<std::string> SubmitEvent;

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::InputField> _email;
    Engine::Ref<Engine::Text> _validationText;
    Engine::Ref<Engine::Button> _exitButton;
};

/// Lies over the form and says why the sign-up failed. Closing it leads back to the form; cancelling gives up.
class EmailErrorPage : public UIElement {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    void SetButtonIcons(const Services::UIButtonIconSet&) override {}

    void Configure(const std::string& message);
    void OnCancelButton() { CancelEvent.Raise(); }

    Engine::Ref<Engine::Text> Details() const { return _details; }

    Engine::Event<> CancelEvent;

private:
    Engine::Ref<Engine::Text> _details;
};

}
