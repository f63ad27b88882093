#include "engine/render/DrawOrder.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brindlecove::Engine {

namespace {

constexpr std::string_view firstUnlitLayerName = "WorldUI";
constexpr int overlayLayer = std::numeric_limits<int>::max();

/// A position that is not a number must not upset the sort.
float Reversed(float coordinate) {
    return std::isnan(coordinate) ? 0 : -coordinate;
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
        items.push_back({parentGroup, layer, order, Reversed(position.y), Reversed(position.z), member.Serial(),
                         static_cast<int>(items.size())});
    };
    for (const SortingGroup* group : groups) {
        const SceneObject& object = group->Owner();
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

int DrawOrder::GroupAround(const SceneObject* object) const {
    for (; object; object = object->Parent().Get())
        if (const auto found = groupOnObject.find(object); found != groupOnObject.end())
            return found->second;
    return noGroup;
}

void DrawOrder::AddMembers(int group, bool isLit, std::span<Renderer* const> renderers, int groupCount) {
    for (const Item& item : std::ranges::equal_range(items, group, {}, &Item::parentGroup)) {
        if (group == noGroup)
            isLit = item.layer < firstUnlitLayer;
        if (item.index < groupCount)
            AddMembers(item.index, isLit, renderers, groupCount);
        else
            steps.push_back({renderers[item.index - groupCount], isLit});
    }
}

}
