#pragma once

#include "ui/framework/UIElement.h"

#include <string>

namespace Brindlecove::Engine {
class Button;
class InputField;
class Toggle;
}

namespace Brindlecove::UI::Menus {

/// The pause menu's page of developer tools, reached from a development build: for clean pictures, an easy fight or a
/// free camera.
/// A field whose text is not a number changes nothing.
class DebugToolsPage : public UIElement {
public:
    /// Declares the handlers below as operations too.
    void Describe(Engine::Fields& fields) override;
    void SetButtonIcons(const Services::UIButtonIconSet&) override {}

    void OnHudToggle();
    void OnNametagToggle();
    void OnInvincibilityToggle();
    void OnHealthOverride();
    void OnDamageOverride();
    void OnCameraMode();
    /// The axis is "x" or "y".
    void OnCamSpeed(const std::string& axis);

    Engine::Ref<Engine::Toggle> hudToggle;
    Engine::Ref<Engine::Toggle> nametagToggle;
    Engine::Ref<Engine::Toggle> invincibilityToggle;
    Engine::Ref<Engine::InputField> healthOverride;
    Engine::Ref<Engine::InputField> damageOverride;
    Engine::Ref<Engine::InputField> camSpeedX;
    Engine::Ref<Engine::InputField> camSpeedY;
    Engine::Ref<Engine::Button> camControlButton;

protected:
    void OnActivated() override;

private:
    void ShowCameraMode(bool isManual) const;
};

}
