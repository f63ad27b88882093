#pragma once

#include "engine/content/Asset.h"

namespace Brindlecove::Achievements {

class TrackedVariables;

/// Names one counter that play raises or sets. The value itself is kept by the `AchievementManager`; while there is
/// none, changes are ignored and the counter is not tracked.
class AchievementVariable : public Engine::Asset {
public:
    /// The manager's counters, or null.
    static TrackedVariables* Variables();

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    const std::string& VariableID() const { return variableID; }
    void SetVariableID(std::string value) { variableID = std::move(value); }
    int InitialValue() const { return initialValue; }
    void SetInitialValue(int value) { initialValue = value; }

    /// A counter that is not tracked yet starts from 0. The sum stops at the ends of its range.
    void IncrementValue(int amount) const;
    void SetValue(int newValue) const;
    void SetValue(bool complete) const { SetValue(complete ? 1 : 0); }
    /// Says whether the counter is tracked; `value` is 0 when it is not.
    bool TryGetValue(int& value) const;
    void Reset() const { SetValue(initialValue); }

private:
    std::string variableID;
    int initialValue = 0;
};

}
