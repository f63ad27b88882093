#pragma once

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace Brindlecove::Achievements {

/// The current value of every achievement counter, by its id.
class TrackedVariables {
public:
    struct SerializedPair {
        void Describe(Engine::Fields& fields);

        std::string id;
        int value = 0;
    };

    /// The stored form: the counters in the order in which they were first tracked.
    struct SerializedVariables {
        void Describe(Engine::Fields& fields);

        std::vector<SerializedPair> variables;
    };

    TrackedVariables() = default;
    /// Of two pairs with one id the later holds.
    explicit TrackedVariables(const SerializedVariables& serialized);

    /// Says whether the counter is tracked; `value` is 0 when it is not.
    bool TryGetValue(std::string_view id, int& value) const;
    void SetValue(const std::string& id, int newValue);
    SerializedVariables GetSerialized() const { return {values}; }

    /// With the counter's id and its new value.
    Engine::Event<const std::string&, int> ValueChangedEvent;

private:
    std::vector<SerializedPair> values;
};

}
