/*
 * Binds the fields of a state definition to their keys, and requires that the id match the asset's
 * name.
 */
#include "characters/states/CharacterStateDef.h"

#include "engine/content/Validator.h"

namespace Brindlecove {

void CharacterStateDef::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("animationLayer", animationLayer);
    fields("priority", priority);
    fields("animationNameString", animationNameString);
    fields("animationNameOperation", animationNameOperation);
    fields("expiration", expiration);
    fields("expirationSeconds", expirationSeconds);
    fields("prohibitStates", prohibitStates);
    fields("removeStatesOnAdded", removeStatesOnAdded);
    fields("removeStatesOnRemoved", removeStatesOnRemoved);
    // These two lists hold whole ids, looked up one by one, where the lists above hold patterns
    // matched against the held states.
    fields("addStatesOnAdded", addStatesOnAdded, "character state");
    fields("addStatesOnRemoved", addStatesOnRemoved, "character state");
    fields("ignoreAppendFrom", ignoreAppendFrom);
}

void CharacterStateDef::Validate(Engine::Validator& validator) const {
    // The resolver finds states by id alone.
    validator.Require(id == Name(), "a state's id must be its file's name");
}

}
