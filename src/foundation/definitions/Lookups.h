#pragma once

#include "engine/core/Lists.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"

namespace Brindlecove {

// Finding definitions by their asset names. The first match wins, and no match gives none.

template <class Def>
Engine::Ref<Def> FindByName(const std::vector<Engine::Ref<Def>>& defs, std::string_view name) {
    return Engine::FirstWhere(defs, [name](const Engine::Ref<Def>& def) { return def && def->Name() == name; });
}

template <class Def>
Engine::Ref<Def> FindByNameIgnoringCase(const std::vector<Engine::Ref<Def>>& defs, std::string_view name) {
    return Engine::FirstWhere(
        defs, [name](const Engine::Ref<Def>& def) { return def && Engine::EqualsIgnoringCase(def->Name(), name); });
}

/// One entry for each name, ignoring case.
template <class Def>
std::vector<Engine::Ref<Def>> FindEachByName(const std::vector<Engine::Ref<Def>>& defs,
                                             const std::vector<std::string>& names) {
    std::vector<Engine::Ref<Def>> found;
    for (const std::string& name : names)
        found.push_back(FindByNameIgnoringCase(defs, name));
    return found;
}

}
