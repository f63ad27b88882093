/*
 * Lists the group with the render system while it is active, for the sorting of each frame. The
 * list holds bare pointers, so deactivation must remove it.
 */
#include "engine/render/SortingGroup.h"

#include "engine/content/Fields.h"
#include "engine/core/System.h"
#include "engine/render/RenderSystem.h"

namespace Brindlecove::Engine {

void SortingGroup::Describe(Fields& fields) {
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
}

void SortingGroup::OnActivated() {
    GetSystem<RenderSystem>().groups.push_back(this);
}

void SortingGroup::OnDeactivated() {
    std::erase(GetSystem<RenderSystem>().groups, this);
}

}
