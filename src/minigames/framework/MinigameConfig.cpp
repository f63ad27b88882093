/*
 * Names the fields of the base configuration, which AstrolabeConfig adds after its own, and
 * separately the three of MinigameParameters.
 */
#include "minigames/framework/MinigameConfig.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void MinigameConfig::Describe(Fields& fields) {
    fields("timeHelpSystem", timeHelpSystem);
    fields("isSandbox", isSandbox);
}

void MinigameParameters::Describe(Fields& fields) {
    fields("targetScore", targetScore);
    fields("durationInSeconds", durationInSeconds);
    fields("themeId", themeId);
}

}
