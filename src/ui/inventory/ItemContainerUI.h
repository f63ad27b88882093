#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/inventory/ItemContainer.h"

#include <vector>

namespace Brindlecove::Engine {
class CanvasGroup;
class Template;
}

namespace Brindlecove::UI {
class InventoryButtonElement;
class TweenableScrollRect;
}

namespace Brindlecove {

/// Shows an item container as slot buttons beneath its own object, and redraws them whenever the container changes.
/// It begins not interactable: its owner switches the canvas group on.
class ItemContainerUI : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows another container, with new buttons.
    void UpdateItemContainer(Engine::Ref<ItemContainer> targetContainer);
    void RefreshUI();
    /// Marks or unmarks the first slot that holds the item, if any does. A marked item stays marked through redraws
    /// and other containers, wherever a slot holds it, until it is unmarked.
    void HighlightInventoryButton(const Engine::Ref<ItemDef>& itemDef, bool highLight);

    Engine::Ref<Engine::CanvasGroup> CanvasGroup() const { return canvasGroup; }
    Engine::Ref<UI::TweenableScrollRect> ScrollContainer() const { return _scrollContainer; }

    Engine::Ref<ItemContainer> container;
    Engine::Ref<Engine::Template> inventoryButtonPrefab;
    /// Both in slot order.
    std::vector<Engine::Ref<Engine::SceneObject>> inventoryButtonObjects;
    std::vector<Engine::Ref<UI::InventoryButtonElement>> inventoryButtons;

    Engine::Event<const ItemSlot&> OnItemClicked;
    Engine::Event<UI::InventoryButtonElement&> SelectedEvent;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnBegin() override;
    void OnDeactivated() override;
    void OnRemoved() override { StopFollowingContainer(); }

private:
    void StopFollowingContainer();
    void AddButton(int index);
    void MarkSlotOf(const Engine::Ref<ItemDef>& itemDef, bool highLight);
    void OnButtonSelected(UI::InventoryButtonElement& element);
    void OnButtonSubmitted(UI::InventoryButtonElement& element);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<UI::TweenableScrollRect> _scrollContainer;
    Engine::Ref<ItemDef> markedItem;
};

}
