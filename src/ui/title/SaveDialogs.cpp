/*
 * Registers the dialogs' answers, Delete and OnPlayAnyways, as named operations beside the base
 * class's fields; each one raises its page's event.
 */
#include "ui/title/SaveDialogs.h"

#include "engine/Engine.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void ConfirmDeleteSavePage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields.Operation("Delete", this, &ConfirmDeleteSavePage::Delete);
}

void OutdatedSavePage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields.Operation("OnPlayAnyways", this, &OutdatedSavePage::OnPlayAnyways);
}

}
