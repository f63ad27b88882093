/*
 * Passes quest steps about the party to the `PartyController` that `EntityManager` holds: a node's
 * `Act` makes one call on it, and the controller does the work.
 */
#include "quests/nodes/world/PartyNodes.h"

#include "characters/EntityManager.h"
#include "characters/PartyController.h"
#include "engine/Engine.h"
#include "foundation/definitions/CharacterDef.h"
#include "quests/nodes/NodeChecks.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// Dereferences both the entity manager and its controller, so both must exist by the time an `Act`
// runs; the node constructors ask for `Needs::World`.
PartyController& Party() {
    return *EntityManager::Instance()->partyController;
}

}

void ExpandParty::Act() {
    constexpr float distanceFromPlayer = 1.25f;
    Party().ExpandParty(distanceFromPlayer);
}

void RetractParty::Act() {
    Party().RetractParty();
}

void PartyMemberNode::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("character", character).Means("the companion who joins or leaves the party");
}

void PartyMemberNode::Validate(Validator& validator) const {
    NodeChecks::RequireSet(validator, character, "character");
}

void JoinParty::Act() {
    Party().JoinParty(character);
}

void LeaveParty::Act() {
    Party().LeaveParty(character);
}

}
