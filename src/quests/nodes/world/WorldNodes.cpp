/*
 * Turns quest nodes into calls on the game's managers, or into a write to the player's data.
 * `Describe` names a node's fields, `Validate` states which of them must be set, and `Act` then
 * uses them without testing again. Most nodes finish within `Act`, while `TeleportToPosition`
 * spreads its work over `OnEnter` and `OnExit`. The scene state nodes share `stateTag` through
 * their base class and differ in the `SceneManager` call they make.
 */
#include "quests/nodes/world/WorldNodes.h"

#include "characters/EntityManager.h"
#include "engine/Engine.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestManager.h"
#include "quests/nodes/NodeChecks.h"

namespace Brindlecove {

using namespace Engine;

using NodeChecks::CheckMarker;
using NodeChecks::RequireSet;

void SceneStateNode::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("stateTag", stateTag, "state")
        .Means("the world state, by its name: exits, props and conditions wait for it");
}

void SceneStateNode::Validate(Validator& validator) const {
    RequireSet(validator, !stateTag.empty(), "stateTag");
}

// Calls the base first, which describes `stateTag`; without that call only the flag would be
// described here.
void AddSceneState::Describe(Fields& fields) {
    SceneStateNode::Describe(fields);
    fields("isPermanent", isPermanent).Means("kept in saved games; otherwise not saved");
}

void AddSceneState::Act() {
    if (isPermanent)
        SceneManager::Instance()->AddPermanentState(stateTag);
    else
        SceneManager::Instance()->AddTemporaryState(stateTag);
}

void RemoveSceneState::Describe(Fields& fields) {
    SceneStateNode::Describe(fields);
    fields("isPermanent", isPermanent).Means("takes away a kept state; otherwise one that is not saved");
}

// The flag should match the one the state was added with: a tag added with `isPermanent` true went
// through `AddPermanentState`, and a removal with it false calls only `RemoveTemporaryState`.
void RemoveSceneState::Act() {
    if (isPermanent)
        SceneManager::Instance()->RemovePermanentState(stateTag);
    else
        SceneManager::Instance()->RemoveTemporaryState(stateTag);
}

void RemoveTempSceneState::Act() {
    SceneManager::Instance()->RemoveTemporaryState(stateTag);
}

void SetCombatAIStandby::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("isOnStandby", isOnStandby).Means("the enemies hold still; false wakes them");
}

void SetCombatAIStandby::Act() {
    EntityManager::Instance()->SetCombatAIStandby(isOnStandby);
}

void SetPlayerLight::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("isEnabled", isEnabled).Means("turns the light around the player on or off");
}

void SetPlayerLight::Act() {
    SceneManager::Instance()->SetPlayerLightEnabled(isEnabled);
}

void LevelUnlock::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("level", level).Means("the level that the chart table then offers");
}

// `Act` reads `level->id`, so a node without a level cannot run.
void LevelUnlock::Validate(Validator& validator) const {
    RequireSet(validator, level, "level");
}

void LevelUnlock::Act() {
    DataManager::Instance()->SetLevelUnlocked(level->id);
}

void UnlockQuest::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("questToUnlock", questToUnlock)
        .Means("the quest that becomes available; it begins when the player walks into the ring of its `QuestStart`");
}

void UnlockQuest::Validate(Validator& validator) const {
    RequireSet(validator, questToUnlock, "questToUnlock");
}

void UnlockQuest::Act() {
    QuestManager::Instance()->UnlockQuest(*questToUnlock);
}

void SetStartingRegion::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("regionDef", regionDef).Means("the region in which a resumed game starts");
    fields("positionMarker", positionMarker).Means("the label of the marker there");
}

void SetStartingRegion::Validate(Validator& validator) const {
    RequireSet(validator, regionDef, "regionDef");
    CheckMarker(validator, positionMarker, regionDef);
}

// Changes only the player data in memory and saves nothing itself. The region is kept by name, not
// by reference, and an empty marker becomes `SceneManager::defaultMarker`, so the stored label
// names a marker even when the author gave none.
void SetStartingRegion::Act() {
    GlobaCharacterPositionInfo& start = DataManager::Instance()->playerData.startingRegion;
    start.regionDefName = regionDef->Name();
    start.positionMarkerTag = positionMarker.empty() ? std::string(SceneManager::defaultMarker) : positionMarker;
}

void TeleportToPosition::Describe(Fields& fields) {
    QuestEventNode::Describe(fields);
    fields("region", region).Means("the region the player is taken to");
    fields("positionMarkerId", positionMarkerId).Means("the label of the marker there");
}

void TeleportToPosition::Validate(Validator& validator) const {
    RequireSet(validator, region, "region");
    CheckMarker(validator, positionMarkerId, region);
}

// Waits for the world before leaving, since the journey that starts in `OnExit` needs the scene
// manager.
Routine TeleportToPosition::OnEnter() {
    co_await WorldReady();
    Exit();
}

// The journey is requested before the base class ends the node, and it is not awaited, so the
// quest goes on without waiting for the arrival. An empty label is passed on as it is, unlike in
// `SetStartingRegion`.
Routine TeleportToPosition::OnExit() {
    SceneManager::Instance()->GoToRegion(region, positionMarkerId);
    co_await QuestEventNode::OnExit();
}

}
