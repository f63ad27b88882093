/*
 * Keeps type descriptions under both their name and their C++ type. Lookups give a pointer into
 * the maps, which later additions leave valid, or null when there is no entry.
 */
#include "engine/content/TypeRegistry.h"

#include <stdexcept>

namespace Brindlecove::Engine {

namespace {

template <class Map, class Key>
const typename Map::mapped_type* Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}

void TypeRegistry::AddType(const std::type_info& type, TypeInfo info) {
    // Adding the same type again changes nothing, as `byType` knows it already and the first
    // description stays. Only a different type under a taken name throws.
    if (!byName.emplace(info.name, info).second && !byType.contains(type))
        throw std::logic_error("two types are registered as " + std::string(info.name));
    byType.emplace(type, info);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    return Lookup(byName, name);
}
const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    return Lookup(byType, type);
}
const TypeInfo* TypeRegistry::FindFileType(std::string_view extension) const {
    return Lookup(fileTypes, extension);
}
const TypeRegistry::NameSet* TypeRegistry::FindNameSet(std::string_view kind) const {
    return Lookup(nameSets, kind);
}

const TypeRegistry::NameHint* TypeRegistry::FindNameHint(std::string_view kind) const {
    return Lookup(nameHints, kind);
}

}
