/*
 * Builds one button for each slot of a container and ties the two by index. A change in the
 * container redraws the existing buttons through `RefreshUI`, while `UpdateItemContainer` replaces
 * them all. Selecting a button scrolls to it, and submitting one raises `OnItemClicked` with its
 * slot.
 */
#include "ui/inventory/ItemContainerUI.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/definitions/ItemDef.h"
#include "ui/framework/TweenableScrollRect.h"
#include "ui/inventory/InventoryButtonElement.h"

namespace Brindlecove {

using namespace Engine;

using UI::InventoryButtonElement;

void ItemContainerUI::Describe(Fields& fields) {
    fields("container", container);
    fields("inventoryButtonPrefab", inventoryButtonPrefab);
    fields("_scrollContainer", _scrollContainer);
}

void ItemContainerUI::OnCreated() {
    canvasGroup = GetComponent<Engine::CanvasGroup>();
}

void ItemContainerUI::OnActivated() {
    // `OnDeactivated` takes the handlers off the buttons, so coming back builds new ones that are
    // listened to again.
    if (container)
        UpdateItemContainer(container);
}

void ItemContainerUI::OnBegin() {
    canvasGroup->SetInteractable(true);
    if (container)
        UpdateItemContainer(container);
    canvasGroup->SetInteractable(false);
}

void ItemContainerUI::OnDeactivated() {
    for (const Ref<InventoryButtonElement>& element : inventoryButtons) {
        if (!element)
            continue;
        element->SelectedEvent.RemoveAll(this);
        element->SubmitEvent.RemoveAll(this);
    }
}

void ItemContainerUI::StopFollowingContainer() {
    if (container)
        container->onContainerChanged.Remove(this, &ItemContainerUI::RefreshUI);
}

// The container must not be null. The parameter is a copy, so the member itself can be passed in,
// as `OnActivated` does.
void ItemContainerUI::UpdateItemContainer(Ref<ItemContainer> targetContainer) {
    // Even when the same container is set again the old subscription goes first, or each change
    // would redraw twice.
    StopFollowingContainer();
    container = std::move(targetContainer);
    container->onContainerChanged.Add(this, &ItemContainerUI::RefreshUI);

    for (const Ref<SceneObject>& object : inventoryButtonObjects)
        DestroyNow(object);
    inventoryButtonObjects.clear();
    inventoryButtons.clear();
    for (int index = 0; index < Count(container->slots); ++index)
        AddButton(index);
    RefreshUI();
}

void ItemContainerUI::AddButton(int index) {
    const Ref<SceneObject> object = Instantiate(inventoryButtonPrefab, Owner());
    const Ref<InventoryButtonElement> element = object->GetComponent<InventoryButtonElement>();
    inventoryButtonObjects.push_back(object);
    inventoryButtons.push_back(element);
    element->InventoryIndex = index;
    element->SelectedEvent.Add(this, &ItemContainerUI::OnButtonSelected);
    element->SubmitEvent.Add(this, &ItemContainerUI::OnButtonSubmitted);
    object->SetName(fmt::format("slot {}", index));
}

void ItemContainerUI::RefreshUI() {
    Log::Info("Refreshed inventory");
    // Goes by the buttons, not the slots: a container that has gained slots shows them only after
    // `UpdateItemContainer`, and one must not lose slots that still have a button.
    for (const Ref<InventoryButtonElement>& element : inventoryButtons)
        element->Refresh(container->slots.at(element->InventoryIndex));
    // A redraw puts back the plain background.
    if (markedItem)
        MarkSlotOf(markedItem, true);
}

void ItemContainerUI::HighlightInventoryButton(const Ref<ItemDef>& itemDef, bool highLight) {
    if (highLight)
        markedItem = itemDef;
    else if (markedItem == itemDef)
        markedItem = nullptr;
    MarkSlotOf(itemDef, highLight);
}

void ItemContainerUI::MarkSlotOf(const Ref<ItemDef>& itemDef, bool highLight) {
    const auto holdsItem = [&](const Ref<InventoryButtonElement>& element) {
        return container->slots.at(element->InventoryIndex).itemDef == itemDef;
    };
    // A null item could match an empty slot, so it is refused even when a button is found.
    if (const Ref<InventoryButtonElement> element = FirstWhere(inventoryButtons, holdsItem); element && itemDef)
        element->HighlightInventoryButton(highLight);
}

void ItemContainerUI::OnButtonSelected(InventoryButtonElement& element) {
    SelectedEvent.Raise(element);
    _scrollContainer->TweenScrolltoItem(*element.RectTransform());
}

void ItemContainerUI::OnButtonSubmitted(InventoryButtonElement& element) {
    // The slot is read at the moment of the press, so listeners get its present contents.
    OnItemClicked.Raise(container->slots.at(element.InventoryIndex));
}

}
