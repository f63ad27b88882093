/*
 * Carries out the pause page's buttons. Saving and returning to the hub are done here through the
 * game's managers, and both ask the menu to close; quitting and the debug tools have their own
 * operations.
 */
#include "ui/pause/PauseMenuPage.h"

#include "characters/EntityManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/input/UIButtonIconSet.h"
#include "foundation/inventory/InventoryManager.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestManager.h"
#include "ui/UIManager.h"
#include "ui/notifications/NotificationsController.h"
#include "world/effects/FXManager.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void PauseMenuPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_saveButton", _saveButton);
    fields("_exitButton", _exitButton);
    fields.Operation("Save", this, &PauseMenuPage::Save);
    fields.Operation("ReturnToTimeLab", this, &PauseMenuPage::ReturnToTimeLab);
    fields.Operation("OnQuitButton", this, &PauseMenuPage::OnQuitButton);
    fields.Operation("OnDebugButton", this, &PauseMenuPage::OnDebugButton);
}

void PauseMenuPage::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    _exitButton->GetImage()->SetSprite(icons.Cancel().primary);
}

void PauseMenuPage::Save() {
    // The saving icon appears only if the save reports success, but the page closes either way.
    if (DataManager::Instance()->SavePlayerData())
        UIManager::Instance()->notifications->Saving();
    RequestClose();
}

void PauseMenuPage::ReturnToTimeLab() {
    constexpr std::string_view hubLevel = "Level 0";
    SceneManager& scenes = *SceneManager::Instance();
    // With no level loaded, or in the hub already, nothing happens and the page stays open.
    if (!scenes.currentLevel || scenes.currentLevel->Name() == hubLevel)
        return;

    RequestClose();
    scenes.SetPlayerLightEnabled(false);
    // Combat and the state of the current outing are cleared before travel: the resources
    // inventory is emptied, so what it holds does not reach the hub.
    if (scenes.isInCombat)
        scenes.LeaveCombat();
    EntityManager::Instance()->ClearTempCharacterPositionInfos();
    InventoryManager::Instance()->resourcesInventory->Clear();
    QuestManager::Instance()->ResetAllAvailableQuests();

    AudioManager::Instance()->Play("sfx-teleportingselectdest");
    // The effect is placed where the player stands now, so the position has to be read before
    // GoToLevel.
    FXManager::Instance()->CreateEffect("fxp_teleport_good", Vec3(EntityManager::Instance()->PlayerPosition(), 0));
    UIManager::Instance()->notifications->HideObjectiveUI();
    scenes.GoToLevel(hubLevel);
}

}
