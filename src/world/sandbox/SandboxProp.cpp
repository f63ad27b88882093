/*
 * Starts the minigame of a placed prop's item, either on request, on request when the player is
 * near, or when the player enters a trigger that points to the prop. All three ways end in
 * `StartInteraction`, which does nothing for an item of another interaction type. The prop holds
 * only an index to its record, so the player data stays the one place where that record lives.
 */
#include "world/sandbox/SandboxProp.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/ItemDef.h"
#include "minigames/framework/MinigameDef.h"
#include "minigames/framework/MinigameManager.h"

namespace Brindlecove {

using namespace Engine;

void SandboxProp::Describe(Fields& fields) {
    fields("spriteRenderer", spriteRenderer);
    fields.Operation("StartInteraction", this, &SandboxProp::StartInteraction);
    fields.Operation("TryStartInteraction", this, &SandboxProp::TryStartInteraction);
}

void SandboxProp::Validate(Validator& validator) const {
    // Either source of the renderer will do, because `OnCreated` looks on the prop's own object
    // when the field is empty.
    validator.Require(spriteRenderer || GetComponent<SpriteRenderer>(), "it has no sprite renderer");
    validator.Require(static_cast<bool>(GetComponent<Collider2D>()), "it has no collider to be picked up by");
}

void SandboxProp::OnCreated() {
    if (!spriteRenderer)
        spriteRenderer = GetComponent<SpriteRenderer>();
}

DeployedItemInfo& SandboxProp::deployedItemInfo() const {
    // Looked up anew on each call; `at` throws if `recordIndex` is out of range.
    return DataManager::Instance()->playerData.deployedItems.at(recordIndex);
}

void SandboxProp::StartInteraction() {
    if (deployableItemDef->interactionType == DeployableInteractionType::Minigame)
        MinigameManager::Instance()->Enter(deployableItemDef->minigameDef, deployableItemDef->minigameConfig);
}

void SandboxProp::TryStartInteraction() {
    constexpr float reach = 1.5f;
    // A player exactly 1.5 away is already too far; the distance runs to the object's position,
    // not to the nearest edge of the prop.
    if (glm::distance(EntityManager::Instance()->playerCharacter->Owner().Position(), Owner().Position()) >= reach)
        return;
    Log::Info("INTERACTION");
    StartInteraction();
}

void SandboxMinigameTrigger::Describe(Fields& fields) {
    ObjectiveTrigger::Describe(fields);
    fields("prop", prop);
}

void SandboxMinigameTrigger::OnCreated() {
    ObjectiveTrigger::OnCreated();
    SetActive(true);
}

void SandboxMinigameTrigger::OnPlayerEntered() {
    // Only this trigger's own claim is withdrawn, before the minigame starts; another trigger that
    // is the current target stays.
    if (const Ref<CharacterInputManager> input = CharacterInputManager::Instance();
        input->currentObjectiveTrigger == this)
        input->SetTargetObjectiveTrigger(nullptr);
    prop->StartInteraction();
}

}
