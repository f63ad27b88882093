#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace Brindlecove {

class RegionDef;

/// What the content check asks of quest nodes.
namespace NodeChecks {

void RequireSet(Engine::Validator& validator, bool isSet, std::string_view field);

template <class T>
void RequireSet(Engine::Validator& validator, const Engine::Ref<T>& value, std::string_view field) {
    RequireSet(validator, static_cast<bool>(value), field);
}

/// A label that is not empty must be that of a marker: in the region, or in any region when none is given.
void CheckMarker(Engine::Validator& validator, std::string_view label, const Engine::Ref<RegionDef>& region = {});

/// On a node whose own `lockInput` and `hideInput` take the place of the base's flags, those flags set by hand would
/// be overwritten as the node is entered.
void CheckOwnInputFlags(Engine::Validator& validator, bool locksInput, bool hidesInput);

}

}
