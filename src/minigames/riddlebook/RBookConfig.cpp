/*
 * Binds the settings of two separate types to field names and sets rules for one of them.
 * RBookConfig has a speed range and two cards and is validated, while RBookConfigDef has one
 * obstaclesSpeed, no cards and no checks here.
 */
#include "minigames/riddlebook/RBookConfig.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"

namespace Brindlecove {

using namespace Engine;

void RBookConfig::Describe(Fields& fields) {
    MinigameConfig::Describe(fields);
    fields("obstaclesMinSpeed", obstaclesMinSpeed);
    fields("obstaclesMaxSpeed", obstaclesMaxSpeed);
    fields("totalObstacles", totalObstacles);
    fields("totalGoals", totalGoals);
    fields("timeToBegin", timeToBegin);
    fields("timeToEnd", timeToEnd);
    fields("leftCards", leftCards);
    fields("rightCards", rightCards);
}

void RBookConfig::Validate(Validator& validator) const {
    validator.Require(totalGoals > 0, "there must be a goal to reach");
    // Equal bounds pass: 5 and 5 is a valid range that leaves one speed.
    validator.Require(obstaclesMinSpeed <= obstaclesMaxSpeed, "obstaclesMinSpeed is above obstaclesMaxSpeed");
    validator.Require(leftCards && rightCards, "both cards are needed");
}

void RBookConfigDef::Describe(Fields& fields) {
    fields("obstaclesSpeed", obstaclesSpeed);
    fields("totalObstacles", totalObstacles);
    fields("totalGoals", totalGoals);
    fields("timeToBegin", timeToBegin);
    fields("timeToEnd", timeToEnd);
}

}
