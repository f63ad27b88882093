/*
 * Opens and shuts the bag and keeps its hold on the input in step with that: `Expand` takes the
 * hold and makes the "UI" map current, and `Shrink` gives both back. The hotbar, cancel and tab
 * actions first pass `IsWithinReach`. A chosen tab hands its inventory to `_containerUI` and opens
 * the bag if it is shut. The rest turns on `holdsInput`: only while it is set are slots selected
 * and tab prompts given a sprite.
 */
#include "ui/inventory/HotbarController.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/utilities/Utilities.h"
#include "ui/UIManager.h"
#include "ui/hud/Prompt.h"
#include "ui/inventory/HotbarTab.h"
#include "ui/inventory/ItemContainerUI.h"

namespace Brindlecove::UI::OnScreenControls {

using namespace Engine;

void HotbarController::Describe(Fields& fields) {
    ExpandablePanel::Describe(fields);
    fields("_containerUI", _containerUI);
    fields("_tabs", _tabs);
    fields("_clickAwayArea", _clickAwayArea);
    fields("_toggleIcon", _toggleIcon);
    fields("_tabLeftIcon", _tabLeftIcon);
    fields("_tabRightIcon", _tabRightIcon);
}

void HotbarController::OnActivated() {
    inputService = CharacterInputManager::Instance()->InputService();
    for (const Ref<HotbarTab>& tab : _tabs)
        tab->SelectedEvent.Add(this, &HotbarController::OnTabSelected);
    _containerUI->OnItemClicked.Add(this, &HotbarController::OnItemClicked);
    inputService->HotbarEvent.Add(this, &HotbarController::OnHotbarAction);
    inputService->ActionMapChangedEvent.Add(this, &HotbarController::OnActionMapChanged);
    inputService->ControlSchemeChangedEvent.Add(this, &HotbarController::OnControlSchemeChange);
}

void HotbarController::OnDeactivated() {
    for (const Ref<HotbarTab>& tab : _tabs) {
        if (tab)
            tab->SelectedEvent.RemoveAll(this);
    }
    if (_containerUI)
        _containerUI->OnItemClicked.RemoveAll(this);
    inputService->HotbarEvent.RemoveAll(this);
    inputService->ActionMapChangedEvent.RemoveAll(this);
    inputService->ControlSchemeChangedEvent.RemoveAll(this);
    ReleaseInput();
}

void HotbarController::Expand() {
    // A bag opened while hidden, as when the debug tools hide the controls and a trigger asks for an item, would hold
    // the "UI" map where neither the cancel nor the hotbar action reaches it.
    if (inputService->CurrentActionMap() == inputService->Controls().UI() || !IsWithinReach())
        return;
    ExpandablePanel::Expand();
    // Comes before the prompts and the slot selection below, which both look at `holdsInput`:
    // taken later, the tab prompts would get no sprite and no slot would be selected.
    HoldInput();
    _containerUI->CanvasGroup()->SetInteractable(true);
    inputService->SetCurrentActionMap(inputService->Controls().UI());
    _clickAwayArea->Owner().SetActive(true);
    OnControlSchemeChange();
    SelectFirstSlot();
}

// Also runs on a bag that is already shut, since a switch to the player's map calls it; the map is
// set only when this bag held the input.
void HotbarController::Shrink() {
    if (holdsInput) {
        // Released before the map changes: if that change comes back through `OnActionMapChanged`,
        // the second `Shrink` finds nothing held and does not set the map again.
        ReleaseInput();
        inputService->SetCurrentActionMap(inputService->Controls().PlayerCharacter());
    }
    _clickAwayArea->Owner().SetActive(false);
    _containerUI->CanvasGroup()->SetInteractable(false);
    _tabLeftIcon->Owner().SetActive(false);
    _tabRightIcon->Owner().SetActive(false);
    ExpandablePanel::Shrink();
}

void HotbarController::ExpandOn(const Ref<ItemDef>& item) {
    InventoryManager& inventory = *InventoryManager::Instance();
    const auto holdsItem = [&](const Ref<HotbarTab>& tab) {
        return inventory.ItemContainers.at(tab->Inventory())->GetItemAmount(item) > 0;
    };
    Expand();
    const Ref<HotbarTab> tab = FirstWhere(_tabs, holdsItem);
    // `Expand` may have refused, so the tab is switched only if the input is held. A tab whose
    // inventory is already on show is left alone, and if no tab holds the item the bag stays on
    // the inventory it had.
    if (holdsInput && tab && _containerUI->container != inventory.ItemContainers.at(tab->Inventory()))
        tab->Toggle()->SetIsOn(true);
}

void HotbarController::OnFrame() {
    // Under a menu the open bag stands still: the panel's own frame is skipped, and the selection
    // is not pulled back to a slot.
    if (holdsInput && !IsWithinReach())
        return;
    ExpandablePanel::OnFrame();
    if (!holdsInput)
        return;
    if (!isExpanded)
        Shrink();
    else if (!EventSystem::Current().Selected())
        SelectSlot(lastUsedSlot); // A popup leaves nothing selected when it closes.
}

bool HotbarController::IsWithinReach() const {
    const Ref<UIManager> ui = UIManager::Instance();
    return CanvasGroup::StateOf(Owner()).interactable && ui && !ui->IsMenuOpen();
}

void HotbarController::HoldInput() {
    // The exchange returns the old value, so a second call while holding does not add the handlers
    // again.
    if (std::exchange(holdsInput, true))
        return;
    inputService->TabLeftEvent.Add(this, &HotbarController::OnTabLeft);
    inputService->TabRightEvent.Add(this, &HotbarController::OnTabRight);
    inputService->UICancelEvent.Add(this, &HotbarController::OnCancel);
}

void HotbarController::ReleaseInput() {
    holdsInput = false;
    inputService->TabLeftEvent.RemoveAll(this);
    inputService->TabRightEvent.RemoveAll(this);
    inputService->UICancelEvent.RemoveAll(this);
}

void HotbarController::SelectSlot(const Ref<SceneObject>& preferred) {
    const std::vector<Ref<SceneObject>>& slots = _containerUI->inventoryButtonObjects;
    // `front` needs at least one slot, so an empty container selects nothing.
    if (holdsInput && !slots.empty())
        EventSystem::Current().SetSelected(preferred ? preferred : slots.front());
}

void HotbarController::StepTab(int step) {
    if (!IsWithinReach())
        return;
    const auto isOn = [](const Ref<HotbarTab>& tab) { return tab->Toggle()->IsOn(); };
    // Stops at either end instead of going round: with three tabs and the last one on, a step of 1
    // gives 2 + 1 = 3, and nothing happens.
    const int next = IndexOf(_tabs, FirstWhere(_tabs, isOn)) + step;
    if (next >= 0 && next < Count(_tabs))
        _tabs[next]->Toggle()->Select();
}

void HotbarController::OnHotbarAction() {
    if (IsWithinReach())
        Toggle();
}

void HotbarController::OnCancel() {
    if (IsWithinReach())
        Shrink();
}

void HotbarController::OnTabSelected(HotbarTab& tab) {
    _containerUI->UpdateItemContainer(InventoryManager::Instance()->ItemContainers.at(tab.Inventory()));
    Utilities::WaitOneFrame(this, [this] {
        // A line of dialogue that began meanwhile keeps its button selected, or no key would move it on.
        const Ref<SceneObject> selected = EventSystem::Current().Selected();
        if (!selected || selected->IsInside(Owner()))
            SelectFirstSlot();
    });
    // Comes after the container is changed, so that the bag opens on the new slots. In a bag that
    // is already open the "UI" map is current, and this does nothing.
    Expand();
}

void HotbarController::OnItemClicked() {
    // Kept so that `OnFrame` can return to this slot once the item's popup has closed.
    lastUsedSlot = EventSystem::Current().Selected();
}

void HotbarController::OnActionMapChanged(InputActionMap* map) {
    // The "UI" map that `Expand` sets has to be ignored here, or the bag would shut as it opens.
    if (map != inputService->Controls().PlayerCharacter())
        return;
    lastUsedSlot = nullptr;
    Shrink();
}

void HotbarController::OnControlSchemeChange() {
    if (const Services::UIButtonIconSet* icons = inputService->CurrentButtonIcons())
        SetButtonIcons(*icons);
}

void HotbarController::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    ShowPrompt(*_toggleIcon, icons.Hotbar().primary);
    ShowPrompt(*_tabLeftIcon, holdsInput ? icons.TabLeft().primary : nullptr);
    ShowPrompt(*_tabRightIcon, holdsInput ? icons.TabRight().primary : nullptr);
}

}
