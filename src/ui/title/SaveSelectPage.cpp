/*
 * Makes a row for each save entry and keeps the arrow, the scroll position and the marked row in
 * step with the selection. The rows' events lead back here: a select unmarks the row chosen
 * before, and a submit is passed on through `SlotSubmitEvent` and locks the list. `SelectedObject`
 * is the memory of which row was chosen last. The rows take their place names from the level
 * definitions loaded in `OnCreated`, so filling the list comes after that.
 */
#include "ui/title/SaveSelectPage.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/input/UIButtonIconSet.h"
#include "foundation/utilities/Utilities.h"
#include "ui/framework/TweenableScrollRect.h"
#include "ui/title/SaveSlotElement.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void SaveSelectPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_slotPrefab", _slotPrefab);
    fields("_scrollContainer", _scrollContainer);
    fields("_arrow", _arrow);
    fields("_exitButton", _exitButton);
}

void SaveSelectPage::OnCreated() {
    UIElement::OnCreated();
    levelDefs = Resources::LoadAll<LevelDef>("LevelDefs");
}

void SaveSelectPage::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    _exitButton->GetImage()->SetSprite(icons.Cancel().secondary);
    for (const Ref<SaveSlotElement>& slot : slots)
        slot->SetButtonIcons(icons);
}

void SaveSelectPage::ReloadSlots(const std::vector<std::optional<SerializablePlayerData>>& saves) {
    // Tested while the old rows are still listed, so the first fill raises nothing.
    if (!slots.empty())
        Utilities::WaitOneFrame(this, [this] { SlotsReloadedEvent.Raise(); });
    // The exchange empties `slots` before the loop starts, so the member never lists a destroyed
    // row.
    for (const Ref<SaveSlotElement>& slot : std::exchange(slots, {}))
        DestroyNow(slot->Owner());

    for (const std::optional<SerializablePlayerData>& save : saves) {
        const auto slot =
            slots.emplace_back(_scrollContainer->AddElement(_slotPrefab)->GetComponent<SaveSlotElement>());
        // The row is already in `slots`, so the count is its number: the third entry gets 3.
        slot->Hydrate(save, Count(slots), levelDefs);
        slot->ScrollContainer = _scrollContainer;
        slot->SubmitEvent.Add(this, &SaveSelectPage::OnSlotSubmit);
        slot->SelectEvent.Add(this, &SaveSelectPage::OnSlotSelect);
    }
    _scrollContainer->ForceUpdate();
    // A stored slot count below one lists no slot at all.
    if (slots.empty())
        return;
    SelectedObject = slots.front()->Owner();
    PositionArrowY(*slots.front(), true);
}

void SaveSelectPage::OnSlotSelect(Ref<SaveSlotElement> slot) {
    const Ref<SaveSlotElement> previous = SelectedObject ? SelectedObject->GetComponent<SaveSlotElement>() : nullptr;
    // A row shows its mark before it raises the event, so choosing the same row again must not
    // unmark it.
    if (previous && previous != slot)
        previous->SetSelected(false);
    SelectedObject = slot->Owner();
    PositionArrowY(*slot, false);
    _scrollContainer->TweenScrolltoItem(*slot->GetRect());
}

void SaveSelectPage::OnSlotSubmit(Ref<SaveSlotElement> slot) {
    SlotSubmitEvent.Raise(slot);
    _scrollContainer->DisableInteraction();
}

void SaveSelectPage::OnDropdownClose() {
    _scrollContainer->EnableInteraction();
}

void SaveSelectPage::PositionArrowY(const SaveSlotElement& slot, bool fast) {
    SceneObject& arrow = _arrow->Owner();
    // The pivot is on the top edge, so half the height below it is the middle: a row at y -200
    // that is 120 high gives -260. `Height()` leaves out the extension, which keeps the arrow
    // beside the row itself.
    const float middle = slot.Owner().LocalPosition().y - slot.Height() / 2;
    // A tween left from an earlier selection would go on moving the arrow away from its new place.
    Tweens::Kill(arrow);
    if (fast)
        arrow.SetLocalPosition(Vec2(arrow.LocalPosition().x, middle));
    else
        Tweens::LocalMoveY(arrow, middle, SaveSlotElement::moveDuration);
}

}
