/*
 * Shows a key's sprite on a badge while the keyboard is the current device, choosing again at
 * activation and at each change of control scheme.
 */
#include "ui/widgets/KeyPrompt.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "ui/hud/Prompt.h"

namespace Brindlecove {

using namespace Engine;

void KeyPrompt::Describe(Fields& fields) {
    fields("_inputService", _inputService);
    fields("_badge", _badge);
    fields("key", key);
}

void KeyPrompt::Validate(Validator& validator) const {
    validator.Require(_inputService && _badge && key, "it needs the input service, the image of its badge and a key");
    // Were the badge on this object, hiding it would switch this component off too, and with it
    // the subscription that brings the badge back.
    validator.Require(!_badge || &_badge->Owner() != &Owner(),
                      "its badge sits on an object of its own, which it switches off while the keys are not in use");
}

void KeyPrompt::OnActivated() {
    _inputService->ControlSchemeChangedEvent.Add(this, &KeyPrompt::Show);
    Show();
}

void KeyPrompt::OnDeactivated() {
    _inputService->ControlSchemeChangedEvent.RemoveAll(this);
}

void KeyPrompt::Show() {
    ShowPrompt(*_badge, _inputService->CurrentDeviceIs<Keyboard>() ? key : nullptr);
}

}
