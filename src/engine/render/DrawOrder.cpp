/*
 * Puts renderers in painting order and tells for each whether it is lit. `Sort` makes an item of
 * every group and renderer, with keys that compare as unsigned numbers, sorts them, and has
 * `AddMembers` walk the result as a tree, so that a group takes one place among its siblings and
 * its members are painted there together. Groups are added before renderers, so an item's index
 * tells which of the two it is. The returned span shows `steps`, which the next `Sort` overwrites.
 */
#include "engine/render/DrawOrder.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace Brindlecove::Engine {

namespace {

constexpr std::string_view firstUnlitLayerName = "WorldUI";
constexpr int overlayLayer = std::numeric_limits<int>::max();

constexpr std::uint32_t signBit = std::uint32_t{1} << 31;
constexpr int halfWord = 32;

/// A whole number as an unsigned one in the same order.
std::uint32_t Ordered(int number) {
    // Flipping the sign bit puts negative numbers first: -1 becomes 0x7FFFFFFF and 0 becomes
    // 0x80000000.
    return static_cast<std::uint32_t>(number) ^ signBit;
}

int FromOrdered(std::uint32_t number) {
    return static_cast<int>(number ^ signBit);
}

/// The coordinate reversed, as an unsigned number in the same order. A position that is not a number must not upset
/// the sort, and both zeros are the same.
std::uint32_t Reversed(float coordinate) {
    const float reversed = std::isnan(coordinate) ? 0.f : -coordinate + 0.f;
    const auto bits = std::bit_cast<std::uint32_t>(reversed);
    // The bits of negative floats grow with their magnitude, so they are inverted. A coordinate of
    // 2 gives 0x3FFFFFFF and 1 gives 0x407FFFFF: the higher one has the smaller key.
    return (bits & signBit) != 0 ? ~bits : bits | signBit;
}

std::uint64_t Pair(std::uint32_t high, std::uint32_t low) {
    return std::uint64_t{high} << halfWord | low;
}

}

std::span<const DrawOrder::Step> DrawOrder::Sort(std::span<Renderer* const> renderers,
                                                 std::span<SortingGroup* const> groups) {
    groupOnObject.clear();
    items.clear();
    steps.clear();
    firstUnlitLayer = SortingLayer::Named(firstUnlitLayerName).rank;

    const int groupCount = static_cast<int>(groups.size());
    for (int index = 0; index < groupCount; ++index)
        groupOnObject[&groups[index]->Owner()] = index;

    const auto add = [&](const Component& member, int parentGroup, int layer, int order, Vec3 position) {
        items.push_back({Pair(Ordered(parentGroup), Ordered(layer)), Pair(Ordered(order), Reversed(position.y)),
                         Reversed(position.z), static_cast<int>(items.size()), member.Serial()});
    };
    for (const SortingGroup* group : groups) {
        const SceneObject& object = group->Owner();
        // The search starts at the parent; from its own object the group would find itself and
        // `AddMembers` would never end.
        add(*group, GroupAround(object.Parent().Get()), group->sortingLayer.rank, group->sortingOrder,
            object.Position());
    }
    for (const Renderer* renderer : renderers) {
        const SceneObject& object = renderer->Owner();
        const int order = renderer->sortingOrder + (renderer->material ? renderer->material->sortingOffset : 0);
        if (renderer->IsOverlay())
            add(*renderer, noGroup, overlayLayer, order, Vec3(0));
        else
            add(*renderer, GroupAround(&object), renderer->sortingLayer.rank, order, object.Position());
    }

    std::sort(items.begin(), items.end());
    AddMembers(noGroup, true, renderers, groupCount);
    return steps;
}

int DrawOrder::Item::ParentGroup() const {
    return FromOrdered(static_cast<std::uint32_t>(groupAndLayer >> halfWord));
}

int DrawOrder::Item::Layer() const {
    return FromOrdered(static_cast<std::uint32_t>(groupAndLayer));
}

int DrawOrder::GroupAround(const SceneObject* object) const {
    if (groupOnObject.empty())
        return noGroup;
    for (; object; object = object->Parent().Get())
        if (const auto found = groupOnObject.find(object); found != groupOnObject.end())
            return found->second;
    return noGroup;
}

void DrawOrder::AddMembers(int group, bool isLit, std::span<Renderer* const> renderers, int groupCount) {
    // The binary search needs the items sorted with the parent group as the foremost key, which is
    // why `Pair` puts it in the high half.
    for (const Item& item : std::ranges::equal_range(items, group, {}, &Item::ParentGroup)) {
        // Light is decided by the outermost layer and handed down: inside a group, a member's own
        // layer only affects its order.
        if (group == noGroup)
            isLit = item.Layer() < firstUnlitLayer;
        if (item.index < groupCount)
            AddMembers(item.index, isLit, renderers, groupCount);
        else
            steps.push_back({renderers[item.index - groupCount], isLit});
    }
}

}
