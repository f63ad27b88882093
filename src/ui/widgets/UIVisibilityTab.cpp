/*
 * Ties the visibility of a panel's canvas groups to the toggle on the same object. Selecting the
 * tab switches the toggle on, the toggle's change event updates the groups, and the selection then
 * moves on to a control if one is set.
 */
#include "ui/widgets/UIVisibilityTab.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/utilities/ExtensionMethods.h"
#include "foundation/utilities/Utilities.h"

namespace Brindlecove {

using namespace Engine;

void UIVisibilityTab::Describe(Fields& fields) {
    fields("_tabObject", _tabObject);
    fields("FirstSelected", firstSelected);
}

void UIVisibilityTab::OnCreated() {
    _toggle = GetComponent<Toggle>();
    // Collected once; groups added to the panel later are not switched by this tab.
    _canvasGroups = _tabObject->GetComponentsInChildren<CanvasGroup>();
    _toggleImage = _toggle->GetImage();
    // The handler is not attached yet, so a toggle that begins off has its groups hidden by hand.
    if (!_toggle->IsOn())
        OnSelectionChanged(false);
    _toggle->onValueChanged.Add(this, &UIVisibilityTab::OnSelectionChanged);
}

void UIVisibilityTab::OnFrame() {
    if (_toggleImage)
        _toggleImage->SetOverrideSprite(_toggle->IsOn() ? _toggle->sprites.pressed : _toggle->sprites.disabled);
}

void UIVisibilityTab::OnSelectionChanged(bool) {
    RemoveNone(_canvasGroups);
    for (const Ref<CanvasGroup>& group : _canvasGroups)
        ExtensionMethods::SetVisible(*group, _toggle->IsOn());
}

void UIVisibilityTab::OnSelect(const EventData&) {
    _toggle->SetIsOn(true);
    AudioManager::Instance()->Play("sfx-ui-buttonclick");
    // Waits a frame so that this selection is finished before the next one begins.
    if (firstSelected)
        Utilities::WaitOneFrame(firstSelected, [control = firstSelected] { control->Select(); });
}

}
