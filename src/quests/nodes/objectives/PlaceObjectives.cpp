/*
 * Puts a trigger at a place in the world and waits there for the player to arrive, act, or use an
 * item or a skill. Entering the node and loading a scene both call the subclass's
 * `CreateObjectiveTrigger`, and leaving dismisses what was placed. Each subclass gets its trigger
 * from `PlaceArmedTrigger` and, apart from `ArriveAt`, then tells it which action it answers to.
 * The trigger is missing when the place is not in the scene, so it is tested before use.
 */
#include "quests/nodes/objectives/PlaceObjectives.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/SkillDef.h"
#include "quests/ObjectiveTrigger.h"
#include "quests/QuestManager.h"
#include "quests/nodes/NodeChecks.h"
#include "quests/nodes/rewards/ItemIcon.h"

namespace Brindlecove {

using namespace Engine;

using NodeChecks::RequireSet;

void PlaceObjective::Describe(Fields& fields) {
    ObjectiveEventNode::Describe(fields);
    DescribePlace(fields);
}

// `ValidatePlace` asks for a radius above 0, so a node whose constructor passes 0, such as
// `ArriveAt` or `UseItem`, fails until its content sets one.
void PlaceObjective::Validate(Validator& validator) const {
    ObjectiveEventNode::Validate(validator);
    ValidatePlace(validator);
}

Routine PlaceObjective::OnEnter() {
    CreateObjectiveTrigger();
    return ObjectiveEventNode::OnEnter();
}

Routine PlaceObjective::OnExit() {
    // Runs as soon as `OnExit` is called, before the base class's exit, so no trigger is left
    // waiting while the quest moves on.
    DismissTriggers();
    return ObjectiveEventNode::OnExit();
}

// A node entered while the player was in another region gets its trigger here, once its own region
// is loaded.
Routine PlaceObjective::OnSceneLoaded() {
    CreateObjectiveTrigger();
    // The banner is not shown again.
    return QuestEventNode::OnSceneLoaded();
}

Ref<ObjectiveTrigger> PlaceObjective::PlaceArmedTrigger(const Ref<CharacterDef>& character) {
    const Ref<ObjectiveTrigger> trigger = PlaceTrigger(*this, character);
    if (trigger)
        trigger->SetActive(true);
    return trigger;
}

void ArriveAt::Validate(Validator& validator) const {
    PlaceObjective::Validate(validator);
    // `ValidatePlace` would accept a character instead, but this objective's trigger is placed by
    // marker alone.
    RequireSet(validator, !positionMarker.empty(), "positionMarker");
}

Routine ArriveAt::OnExit() {
    QuestManager::Instance()->StartQuest(Quest());
    return PlaceObjective::OnExit();
}

void ArriveAt::CreateObjectiveTrigger() {
    PlaceArmedTrigger(nullptr);
}

void InteractWith::Describe(Fields& fields) {
    PlaceObjective::Describe(fields);
    fields("actionIcon", actionIcon).Means("the icon on the action button at the place");
}

void InteractWith::CreateObjectiveTrigger() {
    Log::Info("INteract with created trigger");
    if (const Ref<ObjectiveTrigger> trigger = PlaceArmedTrigger(targetCharacter)) {
        trigger->actionType = ObjectiveActionType::ContextAction;
        trigger->actionSprite = actionIcon;
    }
}

void UseItem::Describe(Fields& fields) {
    PlaceObjective::Describe(fields);
    fields("item", item).Means("the resource item to use at the place");
    fields("amount", amount).Means("how many of the item the player must hold");
    fields("consumeItem", consumeItem).Means("takes that many items away when it is used");
}

void UseItem::Validate(Validator& validator) const {
    PlaceObjective::Validate(validator);
    RequireSet(validator, item, "item");
}

Routine UseItem::OnExit() {
    // Relies on the item that `Validate` requires, as it is dereferenced here.
    ShowItemIcon(*item);
    return PlaceObjective::OnExit();
}

void UseItem::CreateObjectiveTrigger() {
    if (const Ref<ObjectiveTrigger> trigger = PlaceArmedTrigger(targetCharacter)) {
        trigger->actionType = ObjectiveActionType::UseItem;
        trigger->itemToUse = item;
    }
}

void UseSkill::Describe(Fields& fields) {
    PlaceObjective::Describe(fields);
    fields("skill", skill).Means("the skill to use at the place");
}

void UseSkill::Validate(Validator& validator) const {
    PlaceObjective::Validate(validator);
    RequireSet(validator, skill, "skill");
}

void UseSkill::CreateObjectiveTrigger() {
    if (const Ref<ObjectiveTrigger> trigger = PlaceArmedTrigger(targetCharacter)) {
        trigger->actionType = ObjectiveActionType::UseSkill;
        trigger->skillToUse = skill;
    }
}

}
