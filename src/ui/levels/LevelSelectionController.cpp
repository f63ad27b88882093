/*
 * Takes the quest confirmed on the page through an ad to its level. `OnReady` stores the quest and
 * closes the menu, and `GoToSelectedLevel` runs when the ad reports that it has closed, reading
 * the quest back from `TargetQuest`.
 */
#include "ui/levels/LevelSelectionController.h"

#include "characters/EntityManager.h"
#include "characters/PartyController.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestGraph.h"
#include "quests/nodes/objectives/QuestStart.h"
#include "services/ads/AdsManager.h"
#include "ui/levels/LevelSelectionPage.h"
#include "world/effects/FXManager.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void LevelSelectionController::SubscribeEvents() {
    if (Ref<LevelSelectionPage> page; TryGetPage(page)) {
        page->CloseRequestEvent.Add(this, &LevelSelectionController::Close);
        page->ConfirmEvent.Add(this, &LevelSelectionController::OnReady);
    }
}

void LevelSelectionController::UnsubscribeEvents() {
    if (Ref<LevelSelectionPage> page; TryGetPage(page)) {
        page->CloseRequestEvent.RemoveAll(this);
        page->ConfirmEvent.RemoveAll(this);
    }
}

void LevelSelectionController::OnReady(const Ref<QuestGraph>& targetQuest) {
    TargetQuest = targetQuest;
    // Left open under the ad, the chart would hear the cancel meant for the ad's gate and take the menus' input away.
    Close();
    // Subscribed before the ad is asked for, so that a close reported from within `ShowAd` is not
    // missed.
    AdsManager::Instance()->AdClosedEvent.Add(this, &LevelSelectionController::GoToSelectedLevel);
    AdsManager::Instance()->ShowAd();
}

void LevelSelectionController::GoToSelectedLevel() {
    // One confirmation makes one journey: left subscribed, the next ad to close would set off
    // another.
    AdsManager::Instance()->AdClosedEvent.RemoveAll(this);

    const EntityManager& entities = *EntityManager::Instance();
    entities.partyController->SetDefaultParty();
    AudioManager::Instance()->Play("sfx-teleportingselectdest");
    FXManager::Instance()->CreateEffect("fxp_teleport_good", entities.playerCharacter->Owner().Position());

    const Ref<QuestStart> start = TargetQuest->FindStart();
    // A quest without a start node still travels to its level, with no region named.
    SceneManager::Instance()->GoToLevel(TargetQuest->level, start ? start->regionDef : nullptr);
}

}
