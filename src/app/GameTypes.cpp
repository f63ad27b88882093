/*
 * Registers the types one subsystem after another; a new subsystem's types reach the registry
 * through a call here.
 */
#include "app/GameTypes.h"

namespace Brindlecove {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    RegisterFoundationTypes(types);
    RegisterCharacterTypes(types);
    RegisterCombatTypes(types);
    RegisterWorldTypes(types);
    RegisterQuestTypes(types);
    RegisterMinigameTypes(types);
    RegisterInterfaceTypes(types);
    RegisterServiceTypes(types);
}

}
