/*
 * Shows and hides a menu page by switching its object on and off, with the canvas group's
 * interactable flag kept in step. Closing takes two stages: a button or RequestClose only raises
 * the request, and the page goes when Hide is called. Initialize needs the canvas group from
 * OnCreated.
 */
#include "ui/framework/UIElement.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/utilities/Utilities.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void UIElement::Describe(Fields& fields) {
    fields("SelectedObject", SelectedObject);
    fields.Operation("OnCloseButton", this, &UIElement::OnCloseButton);
    fields.Operation("RequestClose", this, &UIElement::RequestClose);
}

void UIElement::OnCreated() {
    _rect = RectTransform::Of(Owner());
    _canvasGroup = GetComponent<CanvasGroup>();
    if (!_canvasGroup) {
        _canvasGroup = Owner().AddComponent<CanvasGroup>();
        // Set only on a group added here; one already on the object keeps its own setting.
        _canvasGroup->SetIgnoreParentGroups(true);
    }
}

void UIElement::Initialize() {
    _canvasGroup->SetAlpha(0);
    // Cleared now so that the callback can tell whether Show ran in between, since Show sets it
    // again.
    _canvasGroup->SetInteractable(false);
    Owner().SetActive(true);
    Utilities::WaitOneFrame(this, [this] {
        // A press in the frame in which the scene starts may have shown the page already, and it stays.
        if (!_canvasGroup->Interactable())
            Owner().SetActive(false);
        // Restored in either case, because Show does not touch the alpha and the page would
        // otherwise stay invisible.
        _canvasGroup->SetAlpha(1);
    });
}

void UIElement::OnCloseButton() {
    CloseRequestEvent.Raise();
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->Play("sfx-ui-buttonconf");
}

void UIElement::Show() {
    Owner().SetActive(true);
    _canvasGroup->SetInteractable(true);
    EventSystem::Current().SetSelected(SelectedObject);
}

// There is no animation here to cut short, so the argument is ignored.
void UIElement::Hide(bool) {
    CloseEvent.Raise();
    // A selection elsewhere, as on a line of dialogue that began meanwhile, stays.
    const Ref<SceneObject> selected = EventSystem::Current().Selected();
    const bool holdsSelection = selected && selected->IsInside(Owner());
    Owner().SetActive(false);
    _canvasGroup->SetInteractable(false);
    if (holdsSelection)
        EventSystem::Current().SetSelected(nullptr);
}

}
