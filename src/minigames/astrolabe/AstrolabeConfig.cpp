/*
 * Names the two fields of its own before the base class adds the shared ones.
 */
#include "minigames/astrolabe/AstrolabeConfig.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void AstrolabeConfig::Describe(Fields& fields) {
    fields("totalRounds", totalRounds);
    fields("numberGoalsInRounds", numberGoalsInRounds);
    MinigameConfig::Describe(fields);
}

}
