#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace Brindlecove::Engine {

class Renderer;
class SceneObject;
class SortingGroup;

/// Puts renderers into the order in which they are painted.
class DrawOrder {
public:
    struct Step {
        Renderer* renderer;
        bool isLit;
    };

    /// The result holds until the next call. Of two things that tie in all else, the nearer and then the younger is in
    /// front.
    std::span<const Step> Sort(std::span<Renderer* const> renderers, std::span<SortingGroup* const> groups);

private:
    static constexpr int noGroup = -1;

    /// A renderer or a group, with what it sorts by in order of importance.
    struct Item {
        int parentGroup;
        int layer;
        int order;
        float lowness;
        float nearness;
        std::uint64_t serial;
        int index; ///< Among the groups, and after them among the renderers.

        auto operator<=>(const Item&) const = default;
    };

    int GroupAround(const SceneObject* object) const;
    void AddMembers(int group, bool isLit, std::span<Renderer* const> renderers, int groupCount);

    std::unordered_map<const SceneObject*, int> groupOnObject;
    std::vector<Item> items;
    std::vector<Step> steps;
    int firstUnlitLayer = 0;
};

}
