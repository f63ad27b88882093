#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "ui/UIManager.h"
#include "ui/framework/TweenableScrollRect.h"
#include "ui/hud/CurrencyText.h"
#include "ui/hud/LifeBar.h"
#include "ui/hud/Nametag.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "ui/hud/TouchTracker.h"
#include "ui/inventory/HotbarController.h"
#include "ui/inventory/HotbarTab.h"
#include "ui/inventory/InventoryButtonElement.h"
#include "ui/inventory/ItemContainerUI.h"
#include "ui/notifications/Banners.h"
#include "ui/notifications/NotificationPages.h"
#include "ui/notifications/NotificationsController.h"

namespace Brindlecove {

void RegisterInterfaceTypes(Engine::TypeRegistry& types) {
    // In the order of the folders.
    types.Add<UIManager, UI::TweenableScrollRect>();
    types.Add<CurrencyText, ExpandablePanel, LifeBar, Nametag, OnScreenControlsSystem,
              UI::OnScreenControls::TouchTracker>();
    types.Add<UI::OnScreenControls::HotbarController, UI::OnScreenControls::HotbarTab, UI::InventoryButtonElement,
              ItemContainerUI>();
    types.Add<UI::LevelNameNotification, UI::ObjectiveNotification, UI::Menus::ControllerDisconnectedPage,
              UI::Menus::MessagePage, UI::Menus::NewItemPage, UI::Menus::NotificationsController,
              UI::Menus::QuestPage>();
}

}
