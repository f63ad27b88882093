/*
 * Registers the interface's types with the registry that is passed in. Each `Add` takes its types
 * as template arguments, so their names have to be declared here, which is why the include list is
 * so long. After `UIManager`, whose header lies in `ui` itself, there is one call for each folder
 * of that list. The namespace of a type does not follow from its folder, so the names in one call
 * can carry different prefixes.
 */
#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "ui/UIManager.h"
#include "ui/editor/CharacterEditorManager.h"
#include "ui/editor/NameSelector.h"
#include "ui/editor/Options.h"
#include "ui/editor/VoiceButton.h"
#include "ui/framework/ButtonDeselector.h"
#include "ui/framework/InputFieldElement.h"
#include "ui/framework/RotatingObject.h"
#include "ui/framework/Slideshow.h"
#include "ui/framework/TweenableScrollRect.h"
#include "ui/hud/CurrencyText.h"
#include "ui/hud/LifeBar.h"
#include "ui/hud/Nametag.h"
#include "ui/hud/NametagLayout.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "ui/hud/TouchTracker.h"
#include "ui/inventory/HotbarController.h"
#include "ui/inventory/HotbarTab.h"
#include "ui/inventory/InventoryButtonElement.h"
#include "ui/inventory/ItemContainerUI.h"
#include "ui/levels/LevelSelectionController.h"
#include "ui/levels/LevelSelectionPage.h"
#include "ui/levels/QuestUIEntry.h"
#include "ui/notifications/Banners.h"
#include "ui/notifications/NotificationPages.h"
#include "ui/notifications/NotificationsController.h"
#include "ui/pause/ExitPages.h"
#include "ui/pause/PauseMenuController.h"
#include "ui/pause/PauseMenuPage.h"
#include "ui/pause/SettingsController.h"
#include "ui/popups/FlippableCard.h"
#include "ui/popups/ItemPopupPages.h"
#include "ui/popups/ItemPopupsController.h"
#include "ui/sandbox/SandboxUI.h"
#include "ui/store/ParentalGatePage.h"
#include "ui/store/VendingCategory.h"
#include "ui/store/VendingErrorPage.h"
#include "ui/store/VendingItem.h"
#include "ui/store/VendingMachineController.h"
#include "ui/store/VendingMachinePage.h"
#include "ui/title/SaveDialogs.h"
#include "ui/title/SaveMenuController.h"
#include "ui/title/SaveSelectPage.h"
#include "ui/title/SaveSlotElement.h"
#include "ui/title/SaveSlotStatsElement.h"
#include "ui/title/SlotDropdownPage.h"
#include "ui/title/TitleScreen.h"
#include "ui/widgets/ConfirmPrompt.h"
#include "ui/widgets/DeviceText.h"
#include "ui/widgets/DinamicQuestModal.h"
#include "ui/widgets/KeyPrompt.h"
#include "ui/widgets/LevelButton.h"
#include "ui/widgets/NotificationUI.h"
#include "ui/widgets/UIVisibilityTab.h"
#include "ui/widgets/VolumeSlider.h"

namespace Brindlecove {

// The names are looked up from inside `Brindlecove`, so `UI::Menus::QuestPage` means
// `Brindlecove::UI::Menus::QuestPage`. A new type needs both its header above and its name in the
// call of its folder.
void RegisterInterfaceTypes(Engine::TypeRegistry& types) {
    // In the order of the folders.
    types.Add<UIManager>();
    // The three option types share `Options.h`, so these six types come from four headers.
    types.Add<UI::CharacterEditor::AbilityOption, UI::CharacterEditor::CharacterEditorManager,
              UI::CharacterEditor::CharacterMapOption, UI::CharacterEditor::UpgradeOption, NameSelector, VoiceButton>();
    // `RotatingObject` and `Slideshow` live in `Behaviors`, although their headers lie in the same
    // folder as those of the `UI` types.
    types.Add<UI::ButtonDeselector, UI::InputFieldElement, UI::TweenableScrollRect, Behaviors::RotatingObject,
              Behaviors::Slideshow>();
    // `ExpandablePanel` has no header of its own name in the list, so its declaration comes in
    // through one of the others.
    types.Add<CurrencyText, ExpandablePanel, LifeBar, Nametag, NametagLayout, OnScreenControlsSystem,
              UI::OnScreenControls::TouchTracker>();
    types.Add<UI::OnScreenControls::HotbarController, UI::OnScreenControls::HotbarTab, UI::InventoryButtonElement,
              ItemContainerUI>();
    types.Add<UI::QuestUIEntry, UI::Menus::LevelSelectionController, UI::Menus::LevelSelectionPage>();
    // `Banners.h` and `NotificationPages.h` are named after groups, not after a type, so a type of
    // this call need not have a header of its own name.
    types.Add<UI::LevelNameNotification, UI::ObjectiveNotification, UI::Menus::ControllerDisconnectedPage,
              UI::Menus::MessagePage, UI::Menus::NewItemPage, UI::Menus::NotificationsController,
              UI::Menus::QuestPage>();
    types.Add<UI::Menus::ConfirmExitPage, UI::Menus::ExitGameConfirmPage, UI::Menus::PauseMenuController,
              UI::Menus::PauseMenuPage, UI::Menus::SettingsController, UI::Menus::SettingsPage>();
    types.Add<UI::FlippableCard, UI::Menus::AllCollectablesFoundPage, UI::Menus::CollectableCardPage,
              UI::Menus::ItemDetailsPage, UI::Menus::ItemPopupsController, UI::Menus::NewCollectablePage,
              UI::Menus::NewRewardPage>();
    types.Add<SandboxUI>();
    // Three namespaces meet here: `VendingItem` stands directly in `Brindlecove`,
    // `VendingCategory` in `UI`, and the pages with their controller in `UI::Menus`.
    types.Add<VendingItem, UI::VendingCategory, UI::Menus::ParentalGatePage, UI::Menus::VendingErrorPage,
              UI::Menus::VendingMachineController, UI::Menus::VendingMachinePage>();
    types.Add<UI::TitleScreen, UI::Menus::ConfirmDeleteSavePage, UI::Menus::DeletedCourtesyPage,
              UI::Menus::OutdatedSavePage, UI::Menus::SaveMenuController, UI::Menus::SaveSelectPage,
              UI::Menus::SaveSlotElement, UI::Menus::SaveSlotStatsElement, UI::Menus::SlotDropdownPage>();
    // These types stand directly in `Brindlecove`, so they take no `UI::` prefix.
    types.Add<ConfirmPrompt, DeviceText, DinamicQuestModal, KeyPrompt, LevelButton, NotificationUI, UIVisibilityTab,
              VolumeSlider>();
}

}
