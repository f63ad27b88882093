/*
 * Describes the button's event and raises it from Press, where clicks and submits also end up.
 */
#include "engine/ui/controls/Button.h"

#include "engine/content/Fields.h"

namespace Brindlecove::Engine {

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", onClick);
    fields.Operation("Press", this, &Button::Press);
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable())
        onClick.Raise();
}

}
