/*
 * Passes the selection back and forth between this element and its text field. Submit on the
 * element selects the field, and while the field is selected the input service's cancel and submit
 * events select the element again. The field's events are listened to while this element is
 * active, the service's only from the field's selection to its deselection.
 */
#include "ui/framework/InputFieldElement.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/utilities/Utilities.h"

namespace Brindlecove::UI {

using namespace Engine;

void InputFieldElement::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("_inputField", _inputField);
}

Ref<Services::PlayerControlsInputService> InputFieldElement::InputService() const {
    return CharacterInputManager::FindInputService();
}

void InputFieldElement::OnActivated() {
    Selectable::OnActivated();
    _inputField->onSelect.Add(this, &InputFieldElement::OnFieldSelected);
    _inputField->onDeselect.Add(this, &InputFieldElement::OnFieldDeselected);
    _inputField->onEndEdit.Add(this, &InputFieldElement::OnEndEdit);
}

void InputFieldElement::OnDeactivated() {
    Selectable::OnDeactivated();
    _inputField->onSelect.RemoveAll(this);
    _inputField->onDeselect.RemoveAll(this);
    _inputField->onEndEdit.RemoveAll(this);
    // A field that is hidden while it is edited hears of no deselection.
    OnFieldDeselected();
}

void InputFieldElement::OnSubmit(const EventData&) {
    _inputField->Select();
}

void InputFieldElement::OnFieldSelected() {
    InputService()->UICancelEvent.Add(this, &InputFieldElement::Select);
    InputService()->UISubmitEvent.Add(this, &InputFieldElement::Select);
}

void InputFieldElement::OnFieldDeselected() {
    _inputField->ReleaseSelection();
    // Deactivation comes this way too, even if the field was never selected, so this must work
    // with no handlers added and with no service.
    if (const auto input = InputService()) {
        input->UICancelEvent.RemoveAll(this);
        input->UISubmitEvent.RemoveAll(this);
    }
}

void InputFieldElement::OnEndEdit() {
    // If the selection has already moved elsewhere, it is left there and not pulled back here.
    if (_inputField->IsSelected())
        Utilities::WaitOneFrame(this, [this] { Select(); });
}

}
