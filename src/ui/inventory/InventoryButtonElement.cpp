/*
 * Draws one slot as a card, an item or nothing, and passes on the selection and submission of its
 * button. `Refresh` first resets what the three looks share and then runs exactly one of
 * `ShowCard`, `ShowItem` and `ShowNothing`, so the same button can be redrawn as its slot changes.
 */
#include "ui/inventory/InventoryButtonElement.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/utilities/ExtensionMethods.h"

namespace Brindlecove::UI {

using namespace Engine;

using ExtensionMethods::SetVisible;

void InventoryButtonElement::Describe(Fields& fields) {
    fields("defaultSlotBackground", defaultSlotBackground);
    fields("highLightedSlotBackground", highLightedSlotBackground);
    fields("background", background);
    fields("icon", icon);
    fields("stackText", stackText);
    fields("button", button);
    fields("cardIcon", cardIcon);
    fields("cardSelection", cardSelection);
    fields.Operation("OnSubmit", this, &InventoryButtonElement::OnSubmit);
}

void InventoryButtonElement::OnCreated() {
    rectTransform = Engine::RectTransform::Of(Owner());
}

void InventoryButtonElement::OnSelect(const EventData&) {
    SetVisible(*cardSelection, true);
    SelectedEvent.Raise(*this);
}

void InventoryButtonElement::OnDeselect(const EventData&) {
    SetVisible(*cardSelection, false);
}

void InventoryButtonElement::Refresh(const ItemSlot& slot) {
    cardIcon->Owner().SetActive(false);
    if (const Ref<Image> ownImage = GetComponent<Image>(); ownImage && defaultSlotBackground)
        ownImage->SetSprite(defaultSlotBackground);
    // `ShowCard` hides the background, so it has to come back before another look is drawn.
    SetVisible(*background, true);

    const bool isFilled = !ItemContainer::IsSlotEmpty(slot);
    if (const Ref<Button> ownButton = GetComponent<Button>())
        ownButton->SetInteractable(isFilled);
    if (!isFilled)
        ShowNothing();
    else if (const Ref<CollectableCardDef> card = slot.itemDef.As<CollectableCardDef>())
        ShowCard(*card, slot.stackSize);
    else
        ShowItem(slot);
}

void InventoryButtonElement::ShowCard(const CollectableCardDef& card, int stack) {
    cardIcon->Owner().SetActive(true);
    SetVisible(*background, false);
    SetVisible(*icon, false);
    stackText->SetText("");
    // A stack of 1 means that the card is known but not found.
    if (stack > 1)
        cardIcon->SetSprite(card.Front());
}

void InventoryButtonElement::ShowItem(const ItemSlot& slot) {
    // White undoes the clear colour that `ShowNothing` leaves on the icon, and likewise on the
    // text below.
    icon->SetColor(Color::White());
    icon->SetSprite(slot.itemDef->icon);
    stackText->SetColor(Color::White());
    const Ref<CollectableItemDef> collectable = slot.itemDef.As<CollectableItemDef>();
    if (!collectable)
        return stackText->SetText(fmt::format("x{}", slot.stackSize));

    // A collectable's stack counts one more than the pieces found.
    const int pieces = slot.stackSize - 1;
    // With five sprites, a stack of 3 takes the sprite at index 2. A stack outside the tested
    // range keeps the item's own icon, set above, and the list is never read out of bounds.
    if (pieces >= 0 && slot.stackSize < Count(collectable->Sprites()))
        icon->SetSprite(collectable->Sprites()[pieces]);
    // The maximum counts one too many as well: a stack of 3 with a maximum of 6 reads "2/5", and a
    // stack of 1 reads "0/5".
    stackText->SetText(fmt::format("{}/{}", pieces, collectable->maxStackSize - 1));
}

void InventoryButtonElement::ShowNothing() {
    icon->SetColor(Color::Clear());
    stackText->SetText("");
    stackText->SetColor(Color::Clear());
}

void InventoryButtonElement::HighlightInventoryButton(bool highLight) {
    // Both sprites are needed, or a highlight could be put on that could not be taken off again.
    if (defaultSlotBackground && highLightedSlotBackground)
        background->SetSprite(highLight ? highLightedSlotBackground : defaultSlotBackground);
}

}
