/*
 * Keeps the counters in one list, searched by id, and raises an event when a value is new or
 * different. Loading goes through `SetValue` as well, which keeps each id unique.
 */
#include "services/achievements/TrackedVariables.h"

#include "engine/Engine.h"

namespace Brindlecove::Achievements {

using namespace Engine;

void TrackedVariables::SerializedPair::Describe(Fields& fields) {
    fields("id", id);
    fields("value", value);
}

void TrackedVariables::SerializedVariables::Describe(Fields& fields) {
    fields("variables", variables);
}

TrackedVariables::TrackedVariables(const SerializedVariables& serialized) {
    for (const SerializedPair& pair : serialized.variables)
        SetValue(pair.id, pair.value);
}

bool TrackedVariables::TryGetValue(std::string_view id, int& value) const {
    const auto found = std::ranges::find(values, id, &SerializedPair::id);
    value = found == values.end() ? 0 : found->value;
    return found != values.end();
}

void TrackedVariables::SetValue(const std::string& id, int newValue) {
    const auto found = std::ranges::find(values, id, &SerializedPair::id);
    // A first value raises the event even if it is 0. After that, setting 3 over 3 ends here
    // without an event.
    if (found == values.end())
        values.push_back({id, newValue});
    else if (std::exchange(found->value, newValue) == newValue)
        return;
    // Raised after the value is stored, so that handlers which read the counter see the new one.
    ValueChangedEvent.Raise(id, newValue);
}

}
