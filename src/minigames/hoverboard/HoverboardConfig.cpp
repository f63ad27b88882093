/*
 * Names the settings of a run for the content system, after those of MinigameConfig, and states
 * what a usable configuration must hold.
 */
#include "minigames/hoverboard/HoverboardConfig.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"

namespace Brindlecove {

using namespace Engine;

void HoverboardConfig::Describe(Fields& fields) {
    MinigameConfig::Describe(fields);
    fields("background", background);
    fields("allObstacles", allObstacles);
    fields("laneTopObstacles", laneTopObstacles);
    fields("laneMiddleObstacles", laneMiddleObstacles);
    fields("laneBottomObstacles", laneBottomObstacles);
    fields("distanceToTravel", distanceToTravel);
    fields("initialSpeed", initialSpeed);
    fields("totalSegmentsPerSection", totalSegmentsPerSection);
}

void HoverboardConfig::Validate(Validator& validator) const {
    // An empty list or an empty slot fails, because the generator picks a random entry of a lane
    // and instantiates it.
    const auto isFilled = [](const Templates& lane) { return !lane.empty() && !Contains(lane, Ref<Template>()); };
    validator.Require(isFilled(laneTopObstacles) && isFilled(laneMiddleObstacles) && isFilled(laneBottomObstacles),
                      "every lane needs a list of obstacles");
    validator.Require(static_cast<bool>(background), "the run needs a background");
    // The progress bar divides by the distance, and the board's gain and top speed are multiples
    // of the initial speed, so at 0 it would never move.
    validator.Require(distanceToTravel > 0 && initialSpeed > 0, "the distance and the speed must be above 0");
}

}
