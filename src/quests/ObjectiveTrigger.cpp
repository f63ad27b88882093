#include "quests/ObjectiveTrigger.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/SkillDef.h"
#include "quests/QuestEventNode.h"
#include "ui/UIManager.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "ui/inventory/ItemContainerUI.h"

namespace Brindlecove {

using namespace Engine;

namespace {

std::vector<Ref<ObjectiveTrigger>>& Listed() {
    static std::vector<Ref<ObjectiveTrigger>> triggers;
    return triggers;
}

/// People and the player are drawn about a unit wide and two tall above their feet. Two of them plainly touch where
/// their pictures overlap by more than a sliver.
constexpr Vec2 pictureSize{1, 2};
constexpr float sliver = 0.15f;

/// Also drops those that went with a world that ended without taking its leave of them.
void Unlist(const ObjectiveTrigger* trigger) {
    std::erase_if(Listed(), [trigger](const Ref<ObjectiveTrigger>& listed) { return !listed || listed == trigger; });
}

}

void ObjectiveTrigger::Describe(Fields& fields) {
    fields("actionType", actionType)
        .Means("what the player does inside: `None` walks in, `ContextAction` presses the action button, `UseItem` and "
               "`UseSkill` use one");
    fields("actionSprite", actionSprite).Means("the icon on the action button while the player stands inside");
    fields("itemToUse", itemToUse).Means("the item that a `UseItem` objective wants");
    fields("skillToUse", skillToUse).Means("the skill that a `UseSkill` objective wants");
}

void ObjectiveTrigger::OnCreated() {
    Collider = GetComponent<Collider2D>();
    Collider->SetTrigger(true);
    _spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    SetActive(false);
}

void ObjectiveTrigger::OnActivated() {
    Unlist(this);
    Listed().emplace_back(this);
}

void ObjectiveTrigger::OnDeactivated() {
    Unlist(this);
}

const std::vector<Ref<ObjectiveTrigger>>& ObjectiveTrigger::InWorld() {
    Unlist(nullptr);
    return Listed();
}

void ObjectiveTrigger::SetActive(bool setActive) {
    if (_spriteRenderer)
        _spriteRenderer->SetEnabled(setActive);
    // Disarming also calls off an arming that is still on its way.
    arming.Stop();
    if (setActive)
        arming = StartRoutine(ArmNextFrame());
    else
        active = false;
}

Routine ObjectiveTrigger::ArmNextFrame() {
    co_await NextFrame();
    active = true;
}

void ObjectiveTrigger::OnPlayerEntered() {
    Dismiss();
    questNode->Exit();
}

void ObjectiveTrigger::Dismiss() {
    if (CharacterInputManager::Instance()->currentObjectiveTrigger == this)
        StopBeingTarget();
    // It stays until the end of the frame, and must not react in that time.
    StopAllRoutines();
    active = false;
    Destroy(Owner());
}

void ObjectiveTrigger::OnRemoved() {
    // The input manager forgets a destroyed target by itself; the bag would keep its slot marked.
    const Ref<CharacterInputManager> input = CharacterInputManager::Instance();
    if (input && input->currentObjectiveTrigger == this && UIManager::Instance())
        UnmarkItem();
}

void ObjectiveTrigger::OnAreaEntered(Collider2D& other) {
    feetInside = feetInside || IsPlayer(other);
    if (!ReactsTo(other))
        return;
    if (actionType == ObjectiveActionType::None)
        OnPlayerEntered();
    else
        CharacterInputManager::Instance()->SetTargetObjectiveTrigger(this);
}

void ObjectiveTrigger::OnAreaStayed(Collider2D& other) {
    // Walking in must not meet an objective underfoot, but the action asked for here needs a press, and a press in the
    // ring must do what the ring offers, not fire.
    const Ref<CharacterInputManager> input = CharacterInputManager::Instance();
    if (actionType == ObjectiveActionType::None || !ReactsTo(other) || input->currentObjectiveTrigger ||
        input->IsInputLocked())
        return;
    input->SetTargetObjectiveTrigger(this);
}

void ObjectiveTrigger::OnAreaExited(Collider2D& other) {
    feetInside = feetInside && !IsPlayer(other);
    if (!ReactsTo(other) || actionType == ObjectiveActionType::None || TouchesPerson())
        return;
    Leave();
}

void ObjectiveTrigger::OnFixedStep() {
    if (!atPerson || !active || actionType == ObjectiveActionType::None || feetInside)
        return;
    const Ref<CharacterInputManager> input = CharacterInputManager::Instance();
    if (!TouchesPerson()) {
        if (input->currentObjectiveTrigger == this)
            Leave();
    } else if (!input->currentObjectiveTrigger && !input->IsInputLocked()) {
        input->SetTargetObjectiveTrigger(this);
    }
}

bool ObjectiveTrigger::TouchesPerson() const {
    const Ref<Character> player = EntityManager::Instance() ? EntityManager::Instance()->playerCharacter : nullptr;
    if (!atPerson || !player)
        return false;
    const Vec2 apart = glm::abs(player->Owner().Position2D() - Owner().Position2D());
    return apart.x < pictureSize.x - sliver && apart.y < pictureSize.y - sliver;
}

void ObjectiveTrigger::Leave() {
    const bool wasTarget = CharacterInputManager::Instance()->currentObjectiveTrigger == this;
    StopBeingTarget();
    // The bag that this place opened holds the player's map, so the player stands still; but a wall brushed on the way
    // in can push the player back over the edge. Out here the item no longer does what is asked, and the player could
    // not walk back in past the open bag.
    if (wasTarget && actionType == ObjectiveActionType::UseItem)
        UIManager::Instance()->onScreenControlsSystem->ShrinkHotbar();
}

bool ObjectiveTrigger::ReactsTo(const Collider2D& other) const {
    return active && IsPlayer(other);
}

bool ObjectiveTrigger::IsPlayer(const Collider2D& other) {
    const Ref<Character> player = EntityManager::Instance() ? EntityManager::Instance()->playerCharacter : nullptr;
    return player && &other.Owner() == &player->Owner();
}

void ObjectiveTrigger::StopBeingTarget() {
    CharacterInputManager::Instance()->SetTargetObjectiveTrigger(nullptr);
    UnmarkItem();
}

void ObjectiveTrigger::UnmarkItem() const {
    if (actionType == ObjectiveActionType::UseItem)
        UIManager::Instance()->onScreenControlsSystem->hotbarUI->HighlightInventoryButton(itemToUse, false);
}

}
