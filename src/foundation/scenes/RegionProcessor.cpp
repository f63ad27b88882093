/*
 * Searches outward from the starting region, one transition further with each pass. Every open
 * node carries the first hop that led to it, so on arrival the answer is at hand without walking
 * the path back. The open and closed lists are members that each search refills, so one object can
 * run only one search at a time.
 */
#include "foundation/scenes/RegionProcessor.h"

#include "engine/Engine.h"
#include "foundation/definitions/LevelDef.h"

namespace Brindlecove {

using namespace Engine;

Ref<RegionDef> RegionProcessor::GetNextRegionBetween(const Ref<RegionDef>& from, const Ref<RegionDef>& to) {
    if (from == to || !from)
        return from;
    closedRegions = {from};
    openNodes.clear();
    // A direct neighbour is its own first hop.
    for (const RegionTransitionDef& transition : from->transitions)
        openNodes.push_back({transition.targetRegion, transition.targetRegion});

    int added = 0;
    do {
        added = 0;
        // Runs backwards because `Expand` removes the node at `index` and appends its finds at the
        // end. Lower indices stay valid, and new nodes wait for the next pass. If A and B, listed
        // in that order, both lead to the target, B is expanded first and is returned.
        for (int index = Count(openNodes) - 1; index >= 0; --index) {
            if (const NodeWithOrigin* arrived = FindOpen(to))
                return arrived->origin;
            added += Expand(index);
        }
    } while (added > 0);
    return {};
}

const RegionProcessor::NodeWithOrigin* RegionProcessor::FindOpen(const Ref<RegionDef>& region) const {
    const auto found = std::ranges::find(openNodes, region, &NodeWithOrigin::current);
    return found == openNodes.end() ? nullptr : &*found;
}

int RegionProcessor::Expand(int index) {
    // A copy, since the erase and the additions below would spoil a reference into the list.
    const NodeWithOrigin node = openNodes[index];
    openNodes.erase(openNodes.begin() + index);
    closedRegions.push_back(node.current);

    int added = 0;
    for (const RegionTransitionDef& transition : node.current->transitions) {
        // A region already open or closed was reached by a way no longer than this one; skipping
        // it also ends the search where regions form a loop.
        if (!Contains(closedRegions, transition.targetRegion) && !FindOpen(transition.targetRegion)) {
            openNodes.push_back({node.origin, transition.targetRegion});
            ++added;
        }
    }
    return added;
}

void RegionProcessor::NavigationTest() {
    for (const Ref<RegionDef>& from : regions) {
        Log::Error("FROM: {}", from->Name());
        for (auto to = regions.begin(); *to != from; ++to) {
            if (const Ref<RegionDef> hop = GetNextRegionBetween(from, *to))
                Log::Info("({} to {}) = {}", from->Name(), (*to)->Name(), hop->Name());
            else
                Log::Error("Unreachable path from {} to {}", from->Name(), (*to)->Name());
        }
    }
}

}
