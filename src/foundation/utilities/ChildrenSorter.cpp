/*
 * Registers children under its own object and, at intervals, rewrites their sibling order by
 * height.
 */
#include "foundation/utilities/ChildrenSorter.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void ChildrenSorter::Describe(Fields& fields) {
    fields("sortCooldownDuration", sortCooldownDuration);
}

void ChildrenSorter::AddChild(SceneObject& child) {
    // An interface element keeps its size in canvas units.
    if (AddUnique(children, &child))
        child.SetParent(Owner(), Keep::LocalTransform);
}

void ChildrenSorter::RemoveChild(SceneObject& child) {
    if (RemoveFirst(children, &child))
        child.SetParent(nullptr);
}

void ChildrenSorter::OnFrame() {
    sortCooldownTimer -= Time::Delta();
    if (sortCooldownTimer > 0)
        return;
    sortCooldownTimer = sortCooldownDuration;

    // Destroyed children have to go first, because the sort dereferences each entry.
    RemoveNone(children);
    sortedChildren = children;
    // Descending, so heights 1, 5, 3 become 5, 3, 1 and the lowest comes last. Equal heights keep
    // their order of registration.
    std::ranges::stable_sort(sortedChildren, std::greater{}, [](const auto& child) { return child->Position().y; });
    for (int index = 0; index < Count(sortedChildren); ++index)
        sortedChildren[index]->SetSiblingIndex(index);
}

}
