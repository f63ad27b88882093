/*
 * Opens, searches and closes the hotbar and dismisses notifications, with a fixed wait after each
 * press. UseItem joins the parts: it opens the bar, finds the tab and slot in the inventory's
 * data, and then steers the visible bar there press by press. The state of the bar is read from
 * the game each time and not stored here, so the game may open or close it between calls.
 */
#include "support/players/HudPlayer.h"

#include "engine/Engine.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/definitions/ItemDef.h"
#include "support/ScreenPoints.h"
#include "ui/UIManager.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "ui/inventory/HotbarController.h"
#include "ui/inventory/HotbarTab.h"
#include "ui/inventory/ItemContainerUI.h"
#include "ui/notifications/NotificationsController.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

constexpr float slideSeconds = 0.3f;

UI::OnScreenControls::HotbarController& Hotbar() {
    return *UIManager::Instance()->onScreenControlsSystem->hotbarExpand;
}

int CurrentTab() {
    return IndexOf(Hotbar().Tabs(), FirstWhere(Hotbar().Tabs(), [](const auto& tab) { return tab->Toggle()->IsOn(); }));
}

}

void HudPlayer::Work(Key key, std::string_view button, const SceneObject& onScreen) {
    seat.Work(key, button, onScreen);
    seat.game.Run(slideSeconds);
}

void HudPlayer::OpenHotbar() {
    // On the screen the same "Bag" control opens and closes the bar, so without this check a
    // second call would close it again.
    if (!Hotbar().isExpanded)
        Work(Key::Tab, "dpad/down", *FindOnScreen("Bag"));
}

void HudPlayer::CloseHotbar() {
    if (Hotbar().isExpanded)
        Work(Key::Escape, "buttonEast", *FindOnScreen("Bag"));
}

void HudPlayer::DismissNotification() {
    if (UIManager::Instance()->notifications->IsOpen())
        Work(Key::Enter, "buttonSouth", *FindOnScreen("Continue"));
}

void HudPlayer::UseItem(const ItemDef& item) {
    // The bar may only just have been opened by an objective.
    OpenHotbar();
    // OpenHotbar returns without waiting when the bar is already expanded, so a slide that is
    // still under way is waited out here.
    seat.game.Run(slideSeconds);
    for (int tab = 0; tab < Count(Hotbar().Tabs()); ++tab) {
        const auto& slots = InventoryManager::Instance()->ItemContainers.at(Hotbar().Tabs()[tab]->Inventory())->slots;
        for (int slot = 0; slot < Count(slots); ++slot) {
            // A slot may name the item and yet hold none, so the stack counts too. The first match
            // in the order of the tabs is used.
            if (slots[slot].itemDef == &item && slots[slot].stackSize > 0) {
                GoToTab(tab);
                return SubmitSlot(slot);
            }
        }
    }
    throw std::runtime_error("the player does not hold " + item.Name());
}

void HudPlayer::GoToTab(int index) {
    const SceneObject& tab = Hotbar().Tabs()[index]->Owner();
    // The distance at the start caps the presses: from tab 0 to tab 3 there are at most three. The
    // current tab is read again each time, so a touch that lands on the tab itself ends the loop
    // after one.
    for (int presses = std::abs(index - CurrentTab()); presses > 0 && CurrentTab() != index; --presses) {
        if (index > CurrentTab())
            Work(Key::E, "rightShoulder", tab);
        else
            Work(Key::Q, "leftShoulder", tab);
    }
}

void HudPlayer::SubmitSlot(int index) {
    const auto& slots = Hotbar().ContainerUI()->inventoryButtonObjects;
    const auto selected = [&slots] { return IndexOf(slots, EventSystem::Current().Selected()); };
    // Touch skips this and presses the slot directly. Otherwise the selection moves press by
    // press, from slot 1 to slot 4 by three to the right. The number of slots caps the tries, so a
    // selection that is stuck cannot hang the test.
    for (int tries = Count(slots); seat.device != Device::Touch && tries > 0 && selected() != index; --tries) {
        if (index > selected())
            Work(Key::RightArrow, "dpad/right", *slots[index]);
        else
            Work(Key::LeftArrow, "dpad/left", *slots[index]);
    }
    Work(Key::Enter, "buttonSouth", *slots[index]);
}

}
