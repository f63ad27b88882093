#pragma once

#include "ui/framework/UIElement.h"

namespace Brindlecove::Engine {
class BitmapImage;
class Button;
}

namespace Brindlecove::UI::Menus {

/// The screen on which an ad plays, with its call to action. It stays until the player closes it.
class AdsPage : public UIElement {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    void SetButtonIcons(const Services::UIButtonIconSet& icons) override;

    void OnCTA() { CTAEvent.Raise(); }

    Engine::Ref<Engine::Button> ExitButton() const { return _exitButton; }
    Engine::Ref<Engine::BitmapImage> Display() const { return _display; }

    Engine::Event<> CTAEvent;

private:
    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Engine::BitmapImage> _display;
};

}
