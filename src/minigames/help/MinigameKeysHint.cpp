/*
 * Words a label to suit the device in use. The text authored on the label is saved at creation and
 * serves as the wording for pointing, the fallback whenever no other applies. Show chooses again
 * on activation and whenever the input service reports a new device or control scheme.
 */
#include "minigames/help/MinigameKeysHint.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/Text.h"
#include "foundation/input/PlayerControlsInputService.h"

namespace Brindlecove {

using namespace Engine;

void MinigameKeysHint::Describe(Fields& fields) {
    fields("keys", keys);
    fields("gamepad", gamepad);
    fields("touch", touch);
}

void MinigameKeysHint::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(GetComponent<Text>()), "it tells its words through a Text on its object");
    // Words for touch may be missing, because Show then keeps the pointing words.
    validator.Require(!keys.empty() && !gamepad.empty(), "it needs words for the keys and for a gamepad");
}

void MinigameKeysHint::OnCreated() {
    label = GetComponent<Text>();
    // Must be read before the first Show, which overwrites the label.
    pointing = label->GetText();
}

void MinigameKeysHint::OnActivated() {
    if (const Ref<CharacterInputManager> input = CharacterInputManager::Instance()) {
        input->InputService()->ControlSchemeChangedEvent.Add(this, &MinigameKeysHint::Show);
        input->InputService()->DeviceChangedEvent.Add(this, &MinigameKeysHint::Show);
    }
    // The events tell of later changes only, so the present device, which may have changed while
    // this was inactive, is looked up here.
    Show();
}

void MinigameKeysHint::OnDeactivated() {
    if (const Ref<CharacterInputManager> input = CharacterInputManager::Instance()) {
        input->InputService()->ControlSchemeChangedEvent.RemoveAll(this);
        input->InputService()->DeviceChangedEvent.RemoveAll(this);
    }
}

void MinigameKeysHint::Show() {
    using Services::PlayerControlsInputService;
    const Ref<CharacterInputManager> input = CharacterInputManager::Instance();
    // Without an input manager the service is null, each test below fails and the authored words
    // stay.
    const Ref<PlayerControlsInputService> service = input ? input->InputService() : nullptr;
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
