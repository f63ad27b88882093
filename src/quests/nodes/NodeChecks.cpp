/*
 * Reports authoring mistakes in quest nodes to a Validator: fields left unset, marker labels that
 * match no marker, and input flags that a node overwrites. When a label is unknown everywhere, the
 * regions are searched for the closest spelling by edit distance, and the message suggests it if
 * it is near enough.
 */
#include "quests/nodes/NodeChecks.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "foundation/definitions/LevelDef.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

namespace Brindlecove {

using namespace Engine;

namespace {

/// How many letters must be added, dropped or changed to turn one label into the other.
std::size_t EditDistance(std::string_view from, std::string_view to) {
    // One row of the edit-distance table is enough, as each new row needs only the one before. It
    // starts as the cost of building each prefix of `to` from nothing: 0, 1, 2 and so on.
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (const char letter : from) {
        // `diagonal` holds the previous row's value one column to the left, which the exchange
        // below saves before overwriting it. From "ab" to "b" the row goes from 0 1 to 1 1 to 2 1,
        // so the distance is 1.
        std::size_t diagonal = row[0]++;
        for (std::size_t column = 1; column <= to.size(); ++column)
            diagonal = std::exchange(
                row[column], std::min({row[column] + 1, row[column - 1] + 1, diagonal + (letter != to[column - 1])}));
    }
    return row.back();
}

/// The label of some region's marker that is a slip of the pen away from `label`, with the scene that holds it.
std::string NearestMarker(std::string_view label) {
    // The comparison below is strict, so the extra 1 makes the limit inclusive: a label of 5
    // letters may differ by 2, one of 16 by 4. On a tie the marker met first stays, and with none
    // in range the result is empty.
    std::size_t best = std::max<std::size_t>(2, label.size() / 4) + 1;
    std::string nearest;
    for (const Ref<RegionDef>& region : Content::LoadAll<RegionDef>("Assets/Regions")) {
        for (const std::string& other : region->MarkerLabels()) {
            if (const std::size_t distance = EditDistance(label, other); distance < best) {
                best = distance;
                nearest = fmt::format("\"{}\", which {} has", other, region->scene.sceneName);
            }
        }
    }
    return nearest;
}

std::string NoRegionFault(std::string_view label) {
    const std::string nearest = NearestMarker(label);
    if (nearest.empty())
        return fmt::format("no region has a marker \"{}\": add one with that label to the Markers of the scene where "
                           "the quest is at this node",
                           label);
    return fmt::format("no region has a marker \"{}\": did you mean {}?", label, nearest);
}

}

void NodeChecks::RequireSet(Validator& validator, bool isSet, std::string_view field) {
    validator.Require(isSet, fmt::format("{} is not set", field));
}

// An empty label passes here, so a node that cannot do without one also calls RequireSet, as
// CombatObjective::Validate does.
void NodeChecks::CheckMarker(Validator& validator, std::string_view label, const Ref<RegionDef>& region) {
    if (label.empty())
        return;
    const auto hasMarker = [label](const Ref<RegionDef>& candidate) { return candidate->HasMarker(label); };
    if (region && !hasMarker(region))
        validator.Fail(region->NoMarkerFault(label));
    else if (!region && std::ranges::none_of(Content::LoadAll<RegionDef>("Assets/Regions"), hasMarker))
        validator.Fail(NoRegionFault(label));
}

void NodeChecks::CheckOwnInputFlags(Validator& validator, bool locksInput, bool hidesInput) {
    for (const auto& [isSet, written, own] :
         {std::tuple(locksInput, "locksInput", "lockInput"), std::tuple(hidesInput, "hidesInput", "hideInput")}) {
        if (isSet)
            validator.Fail(fmt::format("\"{}\" does nothing on this node, whose own \"{}\" decides: write \"{}\" "
                                       "instead",
                                       written, own, own));
    }
}

}
