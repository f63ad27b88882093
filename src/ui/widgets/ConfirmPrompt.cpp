#include "ui/widgets/ConfirmPrompt.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "ui/hud/Prompt.h"

namespace Brindlecove {

using namespace Engine;

void ConfirmPrompt::Describe(Fields& fields) {
    fields("_inputService", _inputService);
    fields("_badge", _badge);
}

void ConfirmPrompt::Validate(Validator& validator) const {
    validator.Require(_inputService && _badge, "it needs the input service and the image of its badge");
    validator.Require(!_badge || &_badge->Owner() != &Owner(),
                      "its badge sits on an object of its own, which it switches off while there is none");
}

void ConfirmPrompt::OnActivated() {
    _inputService->ControlSchemeChangedEvent.Add(this, &ConfirmPrompt::Show);
    Show();
}

void ConfirmPrompt::OnDeactivated() {
    _inputService->ControlSchemeChangedEvent.RemoveAll(this);
}

void ConfirmPrompt::Show() {
    const Services::UIButtonIconSet* icons = _inputService->CurrentButtonIcons();
    ShowPrompt(*_badge, icons ? icons->Confirm().alternate : nullptr);
}

}
