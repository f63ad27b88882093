/*
 * Quest nodes that change a character's outfit maps or states, or send it to another place. The
 * map and state nodes pass names and ids to `EntityManager` and look up no body in the scene
 * themselves, with `isPermanent` choosing between its saved and unsaved calls.
 * `MoveCharacterToPosition` runs as a routine instead: it sets its input flags, waits for the
 * world, starts the move, may wait for the arrival, and then exits.
 */
#include "quests/nodes/world/CharacterNodes.h"

#include "characters/entities/Character.h"
#include "characters/states/CharacterStateDef.h"
#include "engine/Engine.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/CharacterMapDef.h"
#include "foundation/definitions/LevelDef.h"
#include "quests/nodes/NodeChecks.h"

namespace Brindlecove {

using namespace Engine;

using NodeChecks::CheckMarker;
using NodeChecks::CheckOwnInputFlags;
using NodeChecks::RequireSet;

void CharacterMapNode::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("targetCharacter", targetCharacter).Means("the character it changes");
    fields("characterMaps", characterMaps).Means("the outfit maps added or taken away");
    fields("isPermanent", isPermanent).Means("kept in saved games; otherwise not saved");
}

// Only the character is required. An empty list of maps passes, and the node then changes nothing.
void CharacterMapNode::Validate(Validator& validator) const {
    RequireSet(validator, targetCharacter, "targetCharacter");
}

// One flag covers the whole list, so a mix of permanent and temporary maps needs two nodes.
void AddCharacterMap::Act() {
    EntityManager& entities = *EntityManager::Instance();
    for (const Ref<CharacterMapDef>& map : characterMaps) {
        if (isPermanent)
            entities.AddPermanentCharacterMap(targetCharacter->Name(), map->Name());
        else
            entities.AddTemporaryCharacterMap(targetCharacter->Name(), map->Name());
    }
}

// Only the removal that matches `isPermanent` is called; the node does not try the other kind. It
// should be set as it was on the node that added the map.
void RemoveCharacterMap::Act() {
    EntityManager& entities = *EntityManager::Instance();
    for (const Ref<CharacterMapDef>& map : characterMaps) {
        if (isPermanent)
            entities.RemovePermanentCharacterMap(targetCharacter->Name(), map->Name());
        else
            entities.RemoveTemporaryCharacterMap(targetCharacter->Name(), map->Name());
    }
}

void CharacterStateNode::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("targetCharacter", targetCharacter).Means("the character it changes");
    fields("characterState", characterState).Means("the character state added or taken away");
    fields("isPermanent", isPermanent).Means("kept in saved games; otherwise not saved");
}

void CharacterStateNode::Validate(Validator& validator) const {
    RequireSet(validator, targetCharacter, "targetCharacter");
    RequireSet(validator, characterState, "characterState");
}

// States are passed by their `id`, where maps go by their `Name()`. Both fields are dereferenced,
// so both are required by `Validate`.
void AddCharacterState::Act() {
    if (isPermanent)
        EntityManager::Instance()->AddPermanentCharacterState(targetCharacter->Name(), characterState->id);
    else
        EntityManager::Instance()->AddTemporaryCharacterState(targetCharacter->Name(), characterState->id);
}

// As with maps, the flag picks one kind of removal and the other is not tried.
void RemoveCharacterState::Act() {
    if (isPermanent)
        EntityManager::Instance()->RemovePermanentCharacterState(targetCharacter->Name(), characterState->id);
    else
        EntityManager::Instance()->RemoveTemporaryCharacterState(targetCharacter->Name(), characterState->id);
}

void MoveCharacterToPosition::Describe(Fields& fields) {
    QuestEventNode::Describe(fields);
    fields("character", character).Means("the character that moves");
    fields("targetRegion", targetRegion).Means("the region it moves to");
    fields("targetPositionMarkerTag", targetPositionMarkerTag)
        .Means("the label of the marker it moves to, in that region");
    // In a quest file, "type" names the node's class.
    fields("moveType", type)
        .Means("`Instant` puts it there at once; the others walk, into and out of the scene by the nearest marker "
               "(`Nearest`), one at random (`Random`), the one towards the other region (`Realistic`) or "
               "`specificDoorPosition` (`Specific`)");
    fields("targetPosition", targetPosition).Means("where it moves to, in world units, when no marker is given");
    fields("specificDoorPosition", specificDoorPosition)
        .Means("the label of the marker by which a `Specific` move leaves or enters the scene");
    fields("isPermanent", isPermanent).Means("where it ends up is kept in saved games");
    fields("waitForArrival", waitForArrival)
        .Means("the quest goes on only when it arrives, or after about five seconds");
    fields("lockInput", lockInput)
        .Means("the player cannot move or act during the move; it wins over `locksInput`, which does nothing here");
    fields("hideInput", hideInput)
        .Means("the on-screen controls are hidden during the move; it wins over `hidesInput`, which does nothing here");
}

// The target marker is checked against `targetRegion`, since it lies where the character is going.
// The door's label is checked without a region.
void MoveCharacterToPosition::Validate(Validator& validator) const {
    RequireSet(validator, character, "character");
    CheckMarker(validator, targetPositionMarkerTag, targetRegion);
    CheckMarker(validator, specificDoorPosition);
    CheckOwnInputFlags(validator, locksInput, hidesInput);
}

Routine MoveCharacterToPosition::OnEnter() {
    // The node's own two flags overwrite the inherited ones before the base class's `OnEnter`
    // runs, so that it finds the values meant for this move.
    locksInput = lockInput;
    hidesInput = hideInput;
    co_await QuestEventNode::OnEnter();
    co_await WorldReady();
    // The move starts only once the world is ready. Without `waitForArrival` the node exits
    // straight after this, while the character may still be walking.
    Move();
    if (waitForArrival)
        co_await AwaitArrival();
    Exit();
}

// A `Specific` move is tested first and takes the marker and door labels; it does not use
// `targetPosition`. For the other types a marker wins over coordinates: with an empty label and
// `targetPosition` (4, 2), the character is sent to (4, 2).
void MoveCharacterToPosition::Move() const {
    EntityManager& entities = *EntityManager::Instance();
    if (type == MoveToType::Specific)
        entities.MoveCharacterToRegion(character, targetRegion, targetPositionMarkerTag, specificDoorPosition,
                                       isPermanent);
    else if (targetPositionMarkerTag.empty())
        entities.MoveCharacterToRegion(character, targetRegion, targetPosition, type, isPermanent);
    else
        entities.MoveCharacterToRegion(character, targetRegion, targetPositionMarkerTag, type, isPermanent);
}

Routine MoveCharacterToPosition::AwaitArrival() {
    constexpr float timeout = 5;
    constexpr float checkInterval = 0.1f;
    // Cleared on each wait, because a true value left from an earlier entry would end the loop at
    // once.
    hasArrived = false;
    const Ref<Character> walker = EntityManager::Instance()->GetCharacterByDef(character);
    // With no body in the scene there is nothing to listen to, so the quest goes on without
    // waiting.
    if (!walker) {
        Log::Warning("quest node {}: {} is not here to be waited for", Name(), character->Name());
        co_return;
    }
    // A wait that was stopped has left its handler behind.
    walker->onArrived.RemoveAll(this);
    walker->onArrived.Add(this, &MoveCharacterToPosition::OnCharacterArrived);
    // Adds up the intervals asked for, not measured time: 5 seconds in steps of 0.1 make about 50
    // checks. Running out of time is treated like an arrival, so a character that gets stuck
    // cannot hold the quest up.
    for (float waited = 0; !hasArrived && waited < timeout; waited += checkInterval)
        co_await Seconds(checkInterval);
    // Many frames may have passed since the lookup, so the reference is tested again before use.
    if (walker)
        walker->onArrived.RemoveAll(this);
}

}
