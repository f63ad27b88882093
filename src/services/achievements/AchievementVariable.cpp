/*
 * Gives play code a handle on one counter: the asset holds only the id and the initial value, and
 * reads and writes go through the current manager to its `TrackedVariables`. A write that changes
 * the value therefore raises the event there.
 */
#include "services/achievements/AchievementVariable.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "services/achievements/AchievementManager.h"

#include <limits>

namespace Brindlecove::Achievements {

using namespace Engine;

TrackedVariables* AchievementVariable::Variables() {
    const Ref<AchievementManager> manager = AchievementManager::Instance();
    return manager ? &manager->GetTrackedVariables() : nullptr;
}

void AchievementVariable::Describe(Fields& fields) {
    fields("variableID", variableID);
    fields("initialValue", initialValue);
}

void AchievementVariable::Validate(Validator& validator) const {
    validator.Require(!variableID.empty(), "a counter needs a variableID");
}

void AchievementVariable::IncrementValue(int amount) const {
    using Limits = std::numeric_limits<int>;
    int value = 0;
    // The result can be ignored, since `value` is 0 for an untracked counter.
    TryGetValue(value);
    // Added in 64 bits, because an `int` sum could overflow before the clamp: 2147483647 plus 1
    // stays 2147483647.
    SetValue(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + amount, Limits::min(), Limits::max())));
}

void AchievementVariable::SetValue(int newValue) const {
    if (TrackedVariables* variables = Variables())
        variables->SetValue(variableID, newValue);
}

bool AchievementVariable::TryGetValue(int& value) const {
    value = 0;
    const TrackedVariables* variables = Variables();
    return variables && variables->TryGetValue(variableID, value);
}

}
