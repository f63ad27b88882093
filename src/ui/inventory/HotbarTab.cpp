/*
 * Switches a tab's toggle on when the tab is selected, and answers the toggle's change with a new
 * colour and, if it went on, `SelectedEvent`.
 */
#include "ui/inventory/HotbarTab.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"

namespace Brindlecove::UI::OnScreenControls {

using namespace Engine;

void HotbarTab::Describe(Fields& fields) {
    fields("_inventory", _inventory);
    fields("_toggle", _toggle);
    fields("_image", _image);
    fields("ActiveColor", ActiveColor);
    fields("InactiveColor", InactiveColor);
    fields.Operation("OnValueChange", this, &HotbarTab::OnValueChange);
}

void HotbarTab::OnSelect(const EventData&) {
    _toggle->SetIsOn(true);
}

void HotbarTab::OnValueChange(bool isOn) {
    _image->SetColor(isOn ? ActiveColor : InactiveColor);
    // A tab going off only changes colour, so listeners hear of the new tab alone.
    if (isOn)
        SelectedEvent.Raise(*this);
}

}
