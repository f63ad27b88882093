/*
 * Shows one save or an empty slot, and tells its listeners when it is selected or submitted.
 * Selection runs through `SetSelected`: marking slides the panel, swaps the sprites, shows the
 * submit button and raises `SelectEvent`, while unmarking raises nothing, so a listener can unmark
 * another row without setting off a further round. `Extend` works from the height taken at
 * creation.
 */
#include "ui/title/SaveSlotElement.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/input/UIButtonIconSet.h"
#include "ui/framework/TweenableScrollRect.h"
#include "ui/title/SaveSlotStatsElement.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void SaveSlotElement::ImageComponents::Describe(Fields& fields) {
    fields("Image", Image);
    fields("DefaultSprite", DefaultSprite);
    fields("SelectedSprite", SelectedSprite);
}

void SaveSlotElement::ImageComponents::ShowSelected(bool selected) const {
    Image->SetSprite(selected ? SelectedSprite : DefaultSprite);
}

void SaveSlotElement::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_dropdownOrigin", _dropdownOrigin);
    fields("_frame", _frame);
    fields("_background", _background);
    fields("_slot", _slot);
    fields("_slotNumber", _slotNumber);
    fields("_title", _title);
    fields("_submitButton", _submitButton);
    fields("_stats", _stats);
    fields.Operation("OnSubmitButton", this, &SaveSlotElement::OnSubmitButton);
}

void SaveSlotElement::OnCreated() {
    UIElement::OnCreated();
    // Read once, before any extension, so that repeated calls of `Extend` replace each other
    // instead of adding up.
    height = GetRect()->Height();
    // The title can come from the save, so tags in a player's name stay plain characters.
    _title->SetRichText(false);
}

void SaveSlotElement::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    _submitButton->GetImage()->SetSprite(icons.Confirm().secondary);
}

void SaveSlotElement::Hydrate(const std::optional<SerializablePlayerData>& playerData, int slotNumber,
                              const std::vector<Ref<LevelDef>>& levelDefs) {
    slotIndex = slotNumber - 1;
    isNewSave = !playerData;
    // Padded to two digits: slot 3 reads "03" and has the index 2.
    _slotNumber->SetText(fmt::format("{:02}", slotNumber));
    // A save with an empty name reads "New Game" too; `IsNewSave` goes by the missing data, not by
    // this text.
    _title->SetText(playerData && !playerData->playerName.empty() ? playerData->playerName : "New Game");
    _stats->Hydrate(playerData, levelDefs);
}

void SaveSlotElement::SetSelected(bool selected) {
    _selected = selected;
    if (selected)
        MarkSelected();
    else
        MarkDeselected();
}

void SaveSlotElement::MarkSelected() {
    ShowMark(true);
    SelectEvent.Raise(this);
}

void SaveSlotElement::MarkDeselected() {
    ShowMark(false);
}

void SaveSlotElement::ShowMark(bool marked) {
    constexpr float markedOffset = 100;
    // Ends a slide still under way, or a quick change of selection would leave two tweens pulling
    // the panel to different places.
    Tweens::Kill(_slot->Owner());
    Tweens::LocalMoveX(_slot->Owner(), marked ? markedOffset : 0, moveDuration);
    _frame.ShowSelected(marked);
    _background.ShowSelected(marked);
    _submitButton->Owner().SetActive(marked);
}

void SaveSlotElement::Extend(float extraHeight) {
    GetRect()->SetHeight(height + extraHeight);
    // The row's lower edge, measured downwards from the content's origin: a row at y -300, 120
    // high and extended by 80, gives 120 + 80 + 300 = 500.
    ScrollContainer->ScrollToPositionY(height + extraHeight - Owner().LocalPosition().y);
    ScrollContainer->ForceUpdate();
}

}
