/*
 * Asks about one slot at a time, and rolls open and shut while the slot's row grows and shrinks by
 * the same amount. `Configure` comes before `Show`, because it binds the row that the roll extends
 * and sets the texts and the meaning of the no button. The yes button raises `PlayEvent`; the no
 * button closes the page for an empty slot and raises `DeleteEvent` for a filled one.
 */
#include "ui/title/SlotDropdownPage.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/input/UIButtonIconSet.h"
#include "ui/framework/TweenableScrollRect.h"
#include "ui/title/SaveSlotElement.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void SlotDropdownPage::DropdownDetails::Describe(Fields& fields) {
    fields("Question", Question);
    fields("YesText", YesText);
    fields("NoText", NoText);
}

void SlotDropdownPage::ButtonComponents::Describe(Fields& fields) {
    fields("Button", Button);
    fields("Text", Text);
    fields("Icon", Icon);
}

void SlotDropdownPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_question", _question);
    fields("_yes", _yes);
    fields("_no", _no);
    fields("_exitButton", _exitButton);
    fields("_newSaveDetails", _newSaveDetails);
    fields("_oldSaveDetails", _oldSaveDetails);
}

void SlotDropdownPage::OnBegin() {
    // The authored height is what `Show` rolls out to, so it is read before the page is shut.
    height = GetRect()->Height();
    GetRect()->SetHeight(0);
}

void SlotDropdownPage::Initialize() {
    UIElement::Initialize();
    _yes.Button->onClick.Add(this, [this] { PlayEvent.Raise(); });
    // The callback is looked up at each click, so `Configure` can change what the button does
    // without adding another listener.
    _no.Button->onClick.Add(this, [this] {
        if (OnNoButtonClicked)
            OnNoButtonClicked();
    });
}

// Late, because the tweens move the row after the ordinary hook.
void SlotDropdownPage::OnLateFrame() {
    if (boundSlot)
        Owner().SetPosition(boundSlot->DropdownOrigin()->Owner().Position());
}

void SlotDropdownPage::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    _exitButton->GetImage()->SetSprite(icons.Cancel().primary);
}

void SlotDropdownPage::Configure(const Ref<SaveSlotElement>& slot) {
    constexpr Margins inPlaceOfIcon{.left = 50, .right = 50};
    boundSlot = slot;
    const bool isEmpty = slot->IsNewSave();
    const DropdownDetails& details = isEmpty ? _newSaveDetails : _oldSaveDetails;
    _question->SetText(details.Question);
    _yes.Text->SetText(details.YesText);
    _no.Text->SetText(details.NoText);
    // An empty slot's no button has no icon, and its text gets margins of 50 on both sides
    // instead.
    _no.Text->SetMargins(isEmpty ? inPlaceOfIcon : Margins{});
    _no.Icon->Owner().SetActive(!isEmpty);
    if (isEmpty)
        OnNoButtonClicked = [this] { OnCloseButton(); };
    else
        OnNoButtonClicked = [this] { Delete(); };
    // The texts, the margins and the icon have changed by now; an earlier rebuild would lay out
    // the previous slot's contents.
    Layout::RebuildNow(_yes.Button->Owner());
    Layout::RebuildNow(_no.Button->Owner());
}

void SlotDropdownPage::Show() {
    UIElement::Show();
    RollTo(height);
}

void SlotDropdownPage::Hide(bool force) {
    // The next slot must not open on "delete" because this one was left there.
    SelectedObject = _yes.Button->Owner();
    if (force) {
        // A roll left running would go on setting heights after the 0 below.
        roll.Kill();
        SetOpenHeight(0);
        return UIElement::Hide(force);
    }
    // It has left the menu's stack, so its buttons would act on the page beneath.
    GetCanvasGroup()->SetInteractable(false);
    EventSystem::Current().SetSelected(nullptr);
    if (boundSlot)
        boundSlot->ScrollContainer->TweenScrolltoItem(*boundSlot->GetRect());
    RollTo(0).OnComplete([this] {
        RaiseCloseEvent();
        Owner().SetActive(false);
    });
}

void SlotDropdownPage::Delete() {
    // Records the pressed button as the page's selection, until `Hide` puts it back on the yes
    // button.
    SelectedObject = _no.Button->Owner();
    DeleteEvent.Raise();
}

// Starts from the present height, so a page hidden when it is 60 high rolls back from 60 without a
// jump. The earlier roll is killed first, since two would set the height in turn.
Tween SlotDropdownPage::RollTo(float endHeight) {
    roll.Kill();
    roll = Tweens::FromTo(*this, std::bind_front(&SlotDropdownPage::SetOpenHeight, this), GetRect()->Height(),
                          endHeight, SaveSlotElement::moveDuration);
    return roll;
}

// Runs for each value of the roll: at 60 the page is 60 high, and a row of 120 becomes 180.
// Without a bound slot only the page changes.
void SlotDropdownPage::SetOpenHeight(float openHeight) {
    GetRect()->SetHeight(openHeight);
    if (boundSlot)
        boundSlot->Extend(openHeight);
}

}
