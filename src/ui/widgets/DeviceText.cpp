/*
 * Swaps the words of a label to suit the input device in use. Creation keeps the label and its
 * authored words, activation subscribes to the input service's two change events and shows at
 * once, and deactivation unsubscribes through the same lookup. Every change runs the whole choice
 * in Show again, so no event has to say what changed.
 */
#include "ui/widgets/DeviceText.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/Text.h"
#include "foundation/input/PlayerControlsInputService.h"

namespace Brindlecove {

using namespace Engine;

void DeviceText::Describe(Fields& fields) {
    fields("keys", keys);
    fields("gamepad", gamepad);
    fields("touch", touch);
    fields("_inputService", _inputService);
}

void DeviceText::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(GetComponent<Text>()), "it tells its words through a Text on its object");
    validator.Require(!keys.empty() && !gamepad.empty(), "it needs words for the keys and for a gamepad");
}

void DeviceText::OnCreated() {
    label = GetComponent<Text>();
    // Has to be read before Show first writes to the label, or the pointer's own words would be
    // lost.
    pointing = label->GetText();
}

Ref<Services::PlayerControlsInputService> DeviceText::InputService() const {
    return _inputService ? _inputService : CharacterInputManager::FindInputService();
}

void DeviceText::OnActivated() {
    if (const Ref<Services::PlayerControlsInputService> service = InputService()) {
        service->ControlSchemeChangedEvent.Add(this, &DeviceText::Show);
        service->DeviceChangedEvent.Add(this, &DeviceText::Show);
    }
    Show();
}

void DeviceText::OnDeactivated() {
    if (const Ref<Services::PlayerControlsInputService> service = InputService()) {
        service->ControlSchemeChangedEvent.RemoveAll(this);
        service->DeviceChangedEvent.RemoveAll(this);
    }
}

// The authored words are the fallback, also when there is no input service. On a touchscreen with
// an empty `touch`, no branch matches and they stay.
void DeviceText::Show() {
    const Ref<Services::PlayerControlsInputService> service = InputService();
    std::string_view words = pointing;
    if (service && service->CurrentDeviceIs<Keyboard>())
        words = keys;
    else if (service && service->IsGamepadInUse())
        words = gamepad;
    else if (service && service->CurrentDeviceIs<Touchscreen>() && !touch.empty())
        words = touch;
    label->SetText(std::string(words));
}

}
