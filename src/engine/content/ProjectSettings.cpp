/*
 * Describes and checks the project's name lists, and converts between their names and numbers. A
 * layer's number is its position in `layers` and also its bit in a `LayerMask`; a sorting layer's
 * rank is its distance from "Default". `ReadListedName` reports an unknown name to the reader,
 * while `LayerNamed` and `SortingLayer::Named` log an error and go on with a fallback.
 */
#include "engine/content/ProjectSettings.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "engine/content/Validator.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"

namespace Brindlecove::Engine {

const ProjectSettings& ProjectSettings::Get() {
    return GetSystem<ContentLibrary>().Settings();
}

void ProjectSettings::Describe(Fields& fields) {
    fields("scenes", scenes, "scene");
    fields("tags", tags);
    fields("layers", layers);
    fields("sortingLayers", sortingLayers);
    fields("ignoredLayerPairs", ignoredLayerPairs, "layer");
    fields("inputActions", inputActions);
}

void ProjectSettings::Validate(Validator& validator) const {
    constexpr int mostLayers = 16;
    validator.Require(Count(layers) <= mostLayers, "physics tells at most 16 layers apart");
    // Ranks are measured from this entry, so both directions of the sorting layer lookup depend on
    // it.
    validator.Require(Contains(sortingLayers, "Default"), "there must be a sorting layer \"Default\"");
}

std::optional<int> ReadListedName(const std::vector<std::string>& list, const Json& name, std::string_view kind,
                                  FieldReader& reader) {
    if (const int index = IndexOf(list, name.AsString()); index >= 0)
        return index;
    reader.Fail(fmt::format("Project.json lists no {} {}", kind, name.ToText()));
    return std::nullopt;
}

// An unknown name gives layer 0, so that callers can shift by the result without a check of their
// own.
int LayerNamed(std::string_view name) {
    const int layer = IndexOf(ProjectSettings::Get().layers, name);
    if (layer < 0)
        Log::Error("there is no layer \"{}\"", name);
    return std::max(layer, 0);
}

// Throws `std::out_of_range` for an index that is not listed. The view points into the settings'
// own string.
std::string_view LayerName(int layer) {
    return ProjectSettings::Get().layers.at(layer);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        mask.bits |= 1u << LayerNamed(name);
    return mask;
}

LayerMask LayersMetBy(int layer) {
    LayerMask mask = LayerMask::All();
    const std::string_view name = LayerName(layer);
    // A pair counts in either order, and one that names the same layer twice makes that layer
    // ignore itself.
    for (const auto& [first, second] : ProjectSettings::Get().ignoredLayerPairs) {
        if (first == name || second == name)
            mask.bits &= ~(1u << LayerNamed(first == name ? second : first));
    }
    return mask;
}

SortingLayer SortingLayer::Named(std::string_view name) {
    const std::vector<std::string>& names = ProjectSettings::Get().sortingLayers;
    // With "Back", "Default" and "Front" listed, the ranks are -1, 0 and 1; `Name` adds the
    // position of "Default" back.
    if (const int index = IndexOf(names, name); index >= 0)
        return {index - IndexOf(names, "Default")};
    Log::Error("there is no sorting layer \"{}\"", name);
    return {};
}

std::string_view SortingLayer::Name() const {
    const std::vector<std::string>& names = ProjectSettings::Get().sortingLayers;
    return names.at(rank + IndexOf(names, "Default"));
}

}
