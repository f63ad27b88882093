/*
 * Quest nodes that test the player's data and continue through one of two ports. ConditionNode
 * supplies the flow: Branch asks the subclass's Holds and activates `exit` or `falseExit`, and
 * OnEnter then runs the base enter step and exits. HasCompletedQuests reverses that order and
 * tests after the base step. The item and skill conditions keep the inherited order and supply
 * only their fields, checks and test.
 */
#include "quests/nodes/flow/Conditions.h"

#include "engine/Engine.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/SkillDef.h"
#include "foundation/inventory/InventoryManager.h"
#include "quests/nodes/NodeChecks.h"

namespace Brindlecove {

using namespace Engine;

void ConditionNode::Describe(Fields& fields) {
    QuestEventNode::Describe(fields);
    fields("falseExit", falseExit).Means("the nodes entered when the condition does not hold; `exit` when it does");
}

Routine ConditionNode::OnEnter() {
    Branch();
    co_await QuestEventNode::OnEnter();
    Exit();
}

void ConditionNode::Branch() {
    // Branch picks the output itself, so the flag is cleared before OnEnter reaches Exit;
    // otherwise `exit` could be entered on top of the chosen port.
    outputExitOnEnded = false;
    ActivateOutput(Holds() ? &exit : &falseExit);
}

void HasCompletedQuests::Describe(Fields& fields) {
    ConditionNode::Describe(fields);
    fields("questIds", questIds, "quest").Means("the quests, by name, that must all be completed");
}

Routine HasCompletedQuests::OnEnter() {
    // Branch clears this flag only after the wait below, so it is cleared here for the time in
    // between.
    outputExitOnEnded = false;
    co_await QuestEventNode::OnEnter();
    Branch();
    Exit();
}

bool HasCompletedQuests::Holds() const {
    const std::vector<std::string>& completed = DataManager::Instance()->playerData.questsCompleted;
    // An empty list of quests counts as completed, because all_of holds for an empty range.
    return std::ranges::all_of(questIds, [&completed](const std::string& id) { return Contains(completed, id); });
}

void HasItem::Describe(Fields& fields) {
    ConditionNode::Describe(fields);
    fields("item", item).Means("the resource item the player must hold");
    fields("amount", amount).Means("how many of it at least");
}

void HasItem::Validate(Validator& validator) const {
    NodeChecks::RequireSet(validator, item, "item");
}

bool HasItem::Holds() const {
    return InventoryManager::Instance()->resourcesInventory->HasItemAmount(item, amount);
}

void HasSkill::Describe(Fields& fields) {
    ConditionNode::Describe(fields);
    fields("skill", skill).Means("the skill the player must have");
}

void HasSkill::Validate(Validator& validator) const {
    NodeChecks::RequireSet(validator, skill, "skill");
}

// The skill is dereferenced without a check, so it relies on the reference that Validate requires.
bool HasSkill::Holds() const {
    return Contains(DataManager::Instance()->playerData.skillsActive, skill->id);
}

}
