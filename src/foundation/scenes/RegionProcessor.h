#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Brindlecove {

class RegionDef;

/// Finds the first region to enter on the way from one region to another. World states are not considered.
class RegionProcessor {
public:
    explicit RegionProcessor(std::vector<Engine::Ref<RegionDef>> regions = {}) : regions(std::move(regions)) {}

    void SetRegionDefs(std::vector<Engine::Ref<RegionDef>> value) { regions = std::move(value); }
    /// `from` itself when both are the same, and none when there is no way. Of two equally short ways the one whose
    /// first transition is listed later wins.
    Engine::Ref<RegionDef> GetNextRegionBetween(const Engine::Ref<RegionDef>& from, const Engine::Ref<RegionDef>& to);
    /// Logs the first hop from each region to those listed before it.
    void NavigationTest();

    std::vector<Engine::Ref<RegionDef>> regions;

private:
    struct NodeWithOrigin {
        /// The first hop of the way that leads to `current`.
        Engine::Ref<RegionDef> origin;
        Engine::Ref<RegionDef> current;
    };

    const NodeWithOrigin* FindOpen(const Engine::Ref<RegionDef>& region) const;
    /// Closes an open node, and returns how many it opened.
    int Expand(int index);

    std::vector<Engine::Ref<RegionDef>> closedRegions;
    std::vector<NodeWithOrigin> openNodes;
    /// Selects the breadth-first search, which is the only one.
    static constexpr bool experimentalSearch = true;
};

}
