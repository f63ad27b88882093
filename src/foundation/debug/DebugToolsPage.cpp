/*
 * Carries the page's toggles, number fields and button over to live game objects, and copies the
 * player's and the camera's state back into the controls when the page is activated. The handlers
 * are registered as named operations, so controls can be tied to them by string. Each handler
 * looks its target up anew and does nothing when it is absent, so no handler depends on another
 * having run first. Refreshes go through setters that do not notify, which keeps filling in a
 * control from running its handler.
 */
#include "foundation/debug/DebugToolsPage.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/camera/CameraController2D.h"
#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/scenes/SceneManager.h"
#include "foundation/utilities/ExtensionMethods.h"

#include <charconv>

namespace Brindlecove::UI::Menus {

using namespace Engine;

namespace {

// Null both without an input manager and when the manager holds no camera, so callers need only
// one check.
Ref<CameraController2D> WorldCamera() {
    const Ref<CharacterInputManager> input = CharacterInputManager::Instance();
    return input ? input->cam : nullptr;
}

/// Nothing unless the whole text is one finite number.
template <class Number>
std::optional<Number> NumberIn(const InputField& field) {
    const std::string& text = field.GetText();
    const char* const end = text.data() + text.size();
    Number number{};
    // Parsing stops at the first character that does not fit: "12abc" gives 12 with the pointer
    // short of the end, and "12.5" read as an int stops at the dot. Empty text and numbers too
    // large for the type come back as an error code.
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // The finite test matters for floats, since from_chars also accepts "inf" and "nan".
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

template <class Number>
void ShowNumber(InputField& field, Number number) {
    // The shortest text that reads back as the same value is written, so 0.1f shows as 0.1 and
    // NumberIn gets the same float from it.
    field.SetTextWithoutNotify(fmt::format("{}", number));
}

}

void DebugToolsPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("hudToggle", hudToggle);
    fields("nametagToggle", nametagToggle);
    fields("invincibilityToggle", invincibilityToggle);
    fields("healthOverride", healthOverride);
    fields("damageOverride", damageOverride);
    fields("camSpeedX", camSpeedX);
    fields("camSpeedY", camSpeedY);
    fields("camControlButton", camControlButton);
    fields.Operation("OnHudToggle", this, &DebugToolsPage::OnHudToggle);
    fields.Operation("OnNametagToggle", this, &DebugToolsPage::OnNametagToggle);
    fields.Operation("OnInvincibilityToggle", this, &DebugToolsPage::OnInvincibilityToggle);
    fields.Operation("OnHealthOverride", this, &DebugToolsPage::OnHealthOverride);
    fields.Operation("OnDamageOverride", this, &DebugToolsPage::OnDamageOverride);
    fields.Operation("OnCameraMode", this, &DebugToolsPage::OnCameraMode);
    fields.Operation("OnCamSpeed", this, &DebugToolsPage::OnCamSpeed);
}

void DebugToolsPage::OnHudToggle() {
    const Ref<CharacterInputManager> input = CharacterInputManager::Instance();
    if (!input)
        return;
    // On means shown, so switching on withdraws the request. The page itself is the key, and both
    // calls must pass the same one.
    if (hudToggle->IsOn())
        input->RemoveInputHideRequest(this);
    else
        input->AddInputHideRequest(this);
}

void DebugToolsPage::OnNametagToggle() {
    if (const Ref<SceneManager> scenes = SceneManager::Instance())
        scenes->SetShouldShowNametags(nametagToggle->IsOn());
}

void DebugToolsPage::OnInvincibilityToggle() {
    if (const Ref<Character> player = EntityManager::FindPlayer())
        player->invulnerable = invincibilityToggle->IsOn();
}

void DebugToolsPage::OnHealthOverride() {
    const Ref<Character> player = EntityManager::FindPlayer();
    // Both a readable number and a player are needed: "250" sets 250, while "25x" or an empty
    // field leaves health alone.
    if (const std::optional<int> health = NumberIn<int>(*healthOverride); health && player)
        player->Stats()->SetHealth(*health);
}

void DebugToolsPage::OnDamageOverride() {
    const Ref<Character> player = EntityManager::FindPlayer();
    if (const std::optional<int> damage = NumberIn<int>(*damageOverride); damage && player)
        player->Stats()->SetDamage(*damage);
}

void DebugToolsPage::OnCameraMode() {
    if (const Ref<CameraController2D> camera = WorldCamera()) {
        camera->SetManualControl(!camera->ManualControl());
        // Read back from the camera rather than assumed, so the label follows the mode it really
        // has.
        ShowCameraMode(camera->ManualControl());
    }
}

void DebugToolsPage::OnCamSpeed(const std::string& axis) {
    const Ref<CameraController2D> camera = WorldCamera();
    if (!camera)
        return;

    // Starting from the current speed keeps the other axis: at (4, 6), the axis "x" with the text
    // "9" gives (9, 6), and unreadable text writes (4, 6) back.
    Vec2 speed = camera->ManualCamSpeed();
    if (axis == "x")
        speed.x = NumberIn<float>(*camSpeedX).value_or(speed.x);
    else if (axis == "y")
        speed.y = NumberIn<float>(*camSpeedY).value_or(speed.y);
    camera->SetManualCamSpeed(speed);
}

void DebugToolsPage::OnActivated() {
    // A phone has no key to pause with once its on-screen pause button has gone, so there the controls stay.
    hudToggle->SetInteractable(!Host::IsPhone());
    if (const Ref<Character> player = EntityManager::FindPlayer()) {
        ShowNumber(*healthOverride, player->Stats()->Health());
        ShowNumber(*damageOverride, player->Stats()->Damage());
        invincibilityToggle->SetIsOnWithoutNotify(player->invulnerable);
    }
    // Independent of the player above: without a player the camera's controls are still refreshed.
    if (const Ref<CameraController2D> camera = WorldCamera()) {
        ShowNumber(*camSpeedX, camera->ManualCamSpeed().x);
        ShowNumber(*camSpeedY, camera->ManualCamSpeed().y);
        ShowCameraMode(camera->ManualControl());
    }
}

void DebugToolsPage::ShowCameraMode(bool isManual) const {
    // The label names what a press will do, not the present mode.
    ExtensionMethods::Text(*camControlButton)->SetText(isManual ? "Exit Camera Mode" : "Enter Camera Mode");
}

}
