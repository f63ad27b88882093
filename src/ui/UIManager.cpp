/*
 * Switches the HUD between world scenes and the others, and gives the interface systems what they
 * work on. `Initialize` hands out the inventory containers and subscribes to the scene loader;
 * after that, `OnSceneLoaded` sends each loaded scene down the world or the non-world branch. The
 * world branch ties the life bar to the player's stats, and `OnBeforeSceneUnload` has to cut that
 * tie before the scene goes.
 */
#include "ui/UIManager.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/input/VirtualMouse.h"
#include "foundation/inventory/InventoryManager.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/comics/ComicCutsceneSystem.h"
#include "quests/dialogue/DialogueSystem.h"
#include "services/ads/AdsPageController.h"
#include "services/email/EmailPopupController.h"
#include "ui/hud/LifeBar.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "ui/inventory/ItemContainerUI.h"
#include "ui/levels/LevelSelectionController.h"
#include "ui/notifications/NotificationsController.h"
#include "ui/popups/ItemPopupsController.h"
#include "ui/sandbox/SandboxUI.h"
#include "ui/store/VendingMachineController.h"

namespace Brindlecove {

using namespace Engine;

// Members that are filled at run time, such as `_canvas`, `menus` and `questPointersCount`, are
// left out.
void UIManager::Describe(Fields& fields) {
    fields("dialogueSystem", dialogueSystem);
    fields("comicCutsceneSystem", comicCutsceneSystem);
    fields("onScreenControlsSystem", onScreenControlsSystem);
    fields("notifications", notifications);
    fields("levelSelectionUI", levelSelectionUI);
    fields("_sandboxUI", _sandboxUI);
    fields("questPointersRoot", questPointersRoot);
    fields("primaryObjectiveArrow", primaryObjectiveArrow);
    fields("secondaryObjectiveArrow", secondaryObjectiveArrow);
    fields("questPointerPrefab", questPointerPrefab);
    fields("chartRegion", chartRegion).Means("the region of the chart table, to which the arrow leads between levels");
    fields("chartMarker", chartMarker).Means("the marker at the chart table's ring");
    fields("chartDescription", chartDescription)
        .Means("what the objective banner says under the name of a quest that waits in another level; <Level> stands "
               "for the level's name");
    fields("vendingSystem", vendingSystem);
    fields("_itemDetails", _itemDetails);
    fields("_adsUI", _adsUI);
    fields("_emailPopup", _emailPopup);
    fields("_virtualMouse", _virtualMouse);
    fields("simulateWorldScene", simulateWorldScene);
}

Routine UIManager::Initialize() {
    _virtualMouse->Disable();
    _fantasyStep = "Loading interface";
    _canvas = GetComponent<Canvas>();
    // Inactive objects are searched too, since a menu that is switched off now would otherwise be
    // missing from `IsMenuOpen` once it opens. The list is taken only here, so a menu added later
    // is not in it.
    menus = Owner().GetComponentsInChildren<UI::Menus::MenuController>(Inactive::Include);
    onScreenControlsSystem->hotbarUI->container = InventoryManager::Instance()->collectablesInventory;
    _sandboxUI->ItemContainer()->container = InventoryManager::Instance()->deployablesInventory;
    // Subscribing comes after the references are set, because the handler uses them.
    Scenes::SceneLoaded().Add(this, &UIManager::OnSceneLoaded);
    co_await BecomeReady();
}

void UIManager::OnDeactivated() {
    Scenes::SceneLoaded().Remove(this, &UIManager::OnSceneLoaded);
}

// Empty references are skipped, and with no menus at all the answer is false.
bool UIManager::IsMenuOpen() const {
    return std::ranges::any_of(menus, [](const auto& menu) { return menu && menu->IsOpen(); });
}

// The flag is tested first, so while it is set the scene's type is not asked for.
void UIManager::OnSceneLoaded() {
    if (simulateWorldScene || SceneManager::Instance()->GetCurrentSceneType() == SceneType::World)
        OnWorldSceneLoaded();
    else
        OnNonWorldSceneLoaded();
}

void UIManager::OnWorldSceneLoaded() {
    dialogueSystem->Owner().SetActive(true);
    comicCutsceneSystem->Owner().SetActive(true);
    onScreenControlsSystem->Show();
    // Takes back the `Lock` of a non-world scene; showing and unlocking are separate steps.
    onScreenControlsSystem->Unlock();

    // A missing player and a player without stats end alike: the warning is logged, the life bar
    // is left as it was, and the set-up goes on.
    const Ref<Character> player = EntityManager::Instance()->playerCharacter;
    if (const Ref<EntityStats> stats = player ? player->GetComponent<EntityStats>() : nullptr)
        onScreenControlsSystem->lifeBar->SetTrackedStats(stats);
    else
        Log::Warning("player character EntityStats component not found.");
    // Fetched again at each world scene, since the main camera can be a different one after a
    // load.
    _canvas->worldCamera = Camera::Main();
}

void UIManager::OnNonWorldSceneLoaded() {
    dialogueSystem->Owner().SetActive(false);
    onScreenControlsSystem->Hide();
    onScreenControlsSystem->Lock();
}

void UIManager::OnBeforeSceneUnload() {
    onScreenControlsSystem->lifeBar->SetTrackedStats(nullptr);
}

}
