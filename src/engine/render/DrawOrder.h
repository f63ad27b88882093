#pragma once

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

    /// A renderer or a group, with what it sorts by in order of importance: its parent group and sorting layer, its
    /// order and how low it stands, how near it is, and its age. Each becomes an unsigned number in the same order, so
    /// that comparing two is a few comparisons of whole numbers.
    struct Item {
        std::uint64_t groupAndLayer;
        std::uint64_t orderAndLowness;
        std::uint32_t nearness;
        int index; ///< Among the groups, and after them among the renderers.
        std::uint64_t serial;

        int ParentGroup() const;
        int Layer() const;
        bool operator<(const Item& other) const {
            if (groupAndLayer != other.groupAndLayer)
                return groupAndLayer < other.groupAndLayer;
            if (orderAndLowness != other.orderAndLowness)
                return orderAndLowness < other.orderAndLowness;
            if (nearness != other.nearness)
                return nearness < other.nearness;
            if (serial != other.serial)
                return serial < other.serial;
            return index < other.index;
        }
    };

    int GroupAround(const SceneObject* object) const;
    void AddMembers(int group, bool isLit, std::span<Renderer* const> renderers, int groupCount);

    std::unordered_map<const SceneObject*, int> groupOnObject;
    std::vector<Item> items;
    std::vector<Step> steps;
    int firstUnlitLayer = 0;
};

}
