/*
 * Plays a chime and spawns a copy of the inventory's icon prefab at the player, showing the given
 * item.
 */
#include "quests/nodes/rewards/ItemIcon.h"

#include "characters/EntityManager.h"
#include "characters/animation/Tween2D.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/inventory/InventoryManager.h"

namespace Brindlecove {

using namespace Engine;

// The chime sounds even when there is no player to show the icon at. The sprite is set before the
// tween starts, so the prefab's own picture is not what rises.
void ShowItemIcon(const ItemDef& item) {
    AudioManager::Instance()->Play("sfx-sandboxsellingitem");
    const Ref<Character> player = EntityManager::Instance()->playerCharacter;
    if (!player)
        return;
    const Ref<SceneObject> icon = Instantiate(InventoryManager::Instance()->itemIconPrefab, player->Owner().Position());
    icon->GetComponentInChildren<SpriteRenderer>()->sprite = item.icon;
    icon->GetComponentInChildren<Tween2D>()->StartTween(Tween2D::TweenDirection::Normal, Tween2D::TweenFrom::Current,
                                                        0);
}

}
