/*
 * Chooses the picture of each kind of prize at the start and grants its contents on pick-up. The
 * item data must be set before OnBegin runs, since cards and collectables read it there. Each
 * PickUp here grants first and calls ItemDropEntity::PickUp last, because that call raises
 * onPickedUp and destroys the owner.
 */
#include "world/loot/PrizeDropEntities.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "combat/upgrades/StatUpgrades.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/inventory/InventoryManager.h"
#include "foundation/inventory/ItemContainer.h"
#include "foundation/scenes/SceneManager.h"
#include "ui/UIManager.h"
#include "ui/popups/ItemPopupsController.h"
#include "world/loot/ItemDrop.h"

namespace Brindlecove {

using namespace Engine;

void PrizeDropEntity::Describe(Fields& fields) {
    ItemDropEntity::Describe(fields);
    fields("_background", _background);
}

void PrizeDropEntity::Validate(Validator& validator) const {
    ItemDropEntity::Validate(validator);
    validator.Require(static_cast<bool>(_background), "this drop needs a _background");
}

void PrizeDropEntity::OnFrame() {
    constexpr float degreesPerSecond = 25;
    // Scaled by the frame time, so a full turn takes 360 / 25 = 14.4 seconds at whatever frame
    // rate.
    _background->Rotate({0, 0, degreesPerSecond * Time::Delta()});
}

void CardDropEntity::OnBegin() {
    const Ref<CardDrop> drop = ItemData().As<CardDrop>();
    const Ref<SceneManager> scenes = SceneManager::Instance();
    if (!drop || !scenes)
        return;
    // The first card of the current level wins. Without a match activeDef stays empty: the
    // renderer keeps its picture, and PickUp grants no card but still removes the drop.
    activeDef = FirstWhere(drop->ItemDefs(), [&](const auto& card) { return card->Level() == scenes->currentLevel; });
    if (activeDef)
        GetSpriteRenderer()->sprite = activeDef->Front();
}

void CardDropEntity::PickUp() {
    if (activeDef) {
        InventoryManager::Instance()->cardsInventory->AddItemAmount(activeDef, 1);
        activeDef->ApplyAchievements();
    }
    ItemDropEntity::PickUp();
}

void CollectableDropEntity::OnBegin() {
    const Ref<CollectableDrop> drop = ItemData().As<CollectableDrop>();
    // Data of another kind gives an empty drop, and so an empty sprite, which leaves the
    // renderer's own picture in place.
    if (const Ref<Sprite> sprite = drop ? drop->HeldSprite() : nullptr)
        GetSpriteRenderer()->sprite = sprite;
}

void CollectableDropEntity::PickUp() {
    if (const Ref<CollectableDrop> drop = ItemData().As<CollectableDrop>()) {
        InventoryManager::Instance()->collectablesInventory->AddItemAmount(drop->GetItemDef(), 1);
        UIManager::Instance()->ItemDetails()->ShowCollectable(drop);
    }
    ItemDropEntity::PickUp();
}

void StatUpgradeDropEntity::PickUp() {
    const Ref<StatUpgradeDrop> drop = ItemData().As<StatUpgradeDrop>();
    const Ref<StatUpgrades> upgrades = EntityManager::Instance()->playerCharacter->GetComponent<StatUpgrades>();
    // The picture comes from ItemDropEntity::OnBegin, as this type does not override it. The
    // upgrade and its popup go together: both need the right kind of data and a player with
    // StatUpgrades.
    if (drop && upgrades) {
        upgrades->AddNewStatUpgrade(drop->GetItemDef());
        UIManager::Instance()->ItemDetails()->ShowStatUpgrade(drop);
    }
    ItemDropEntity::PickUp();
}

}
