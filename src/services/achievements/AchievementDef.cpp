/*
 * Describes achievements as authored data and judges them against the tracked counters. `Check`
 * looks up the counter of each condition, lets `Evaluate` compare it with the target, and gathers
 * one status that holds both the unlock decision and the progress. Nothing is stored or reported
 * here; the caller passes the status on.
 */
#include "services/achievements/AchievementDef.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"
#include "services/achievements/AchievementVariable.h"
#include "services/achievements/TrackedVariables.h"

namespace Brindlecove::Achievements {

using namespace Engine;

void AchievementCondition::Describe(Fields& fields) {
    fields("variable", variable);
    fields("comparator", comparator);
    fields("targetValue", targetValue);
    fields("contributesToProgress", contributesToProgress);
}

bool AchievementCondition::Evaluate(int currentValue) const {
    switch (comparator) {
    case ComparisonTypes::GreaterThan:
        return currentValue > targetValue;
    case ComparisonTypes::GreaterThanOrEqual:
        return currentValue >= targetValue;
    case ComparisonTypes::LessThan:
        return currentValue < targetValue;
    case ComparisonTypes::LessThanOrEqual:
        return currentValue <= targetValue;
    // `Equal` has no case of its own and is handled here.
    default:
        return currentValue == targetValue;
    }
}

void AchievementDef::IconSet::Describe(Fields& fields) {
    fields("_unlocked", _unlocked);
    fields("_locked", _locked);
}

void AchievementDef::Describe(Fields& fields) {
    fields("_id", _id);
    fields("_androidID", _androidID);
    fields("_displayName", _displayName);
    fields("_description", _description);
    fields("_icons", _icons);
    fields("_conditions", _conditions);
}

void AchievementDef::Validate(Validator& validator) const {
    // The manager finds achievements through the counters of their conditions, so one without
    // conditions would never be looked up. `Check` also dereferences each variable without testing
    // it.
    validator.Require(!_conditions.empty(), "an achievement without conditions is never reported");
    for (const AchievementCondition& condition : _conditions)
        validator.Require(static_cast<bool>(condition.variable), "a condition needs a variable");
}

// With counters at 4 of 10 and 9 of 5, both compared by "greater or equal", the first condition
// fails, so nothing unlocks, and progress is (4 + 5) / (10 + 5) = 0.6.
AchievementStatus AchievementDef::Check(const TrackedVariables& variables) const {
    AchievementStatus status;
    std::int64_t sum = 0;
    std::int64_t total = 0;
    for (const AchievementCondition& condition : _conditions) {
        int value = 0;
        if (!variables.TryGetValue(condition.variable->VariableID(), value)) {
            // `shouldUnlock` may still be true at this point, so a caller must look at
            // `shouldNotReportProgress` first.
            status.shouldNotReportProgress = true;
            return status;
        }
        if (!condition.Evaluate(value))
            status.shouldUnlock = false;
        if (condition.contributesToProgress) {
            // Capped at the target, so that a surplus on one counter cannot make up for another
            // that lags behind.
            sum += std::min(value, condition.targetValue);
            total += condition.targetValue;
        }
    }
    // When no condition contributes, the total is 0; progress then stays 0 and the division is
    // skipped.
    if (total != 0)
        status.progress = static_cast<float>(sum) / static_cast<float>(total);
    return status;
}

}
