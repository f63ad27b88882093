/*
 * Finds which object must be laid out again after a change, and how long an object would like to
 * be. MarkDirty queues work with the UI system, while RebuildNow has it done at once and then
 * queues what lies above.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

#include <algorithm>

namespace Brindlecove::Engine::Layout {

void RebuildNow(SceneObject& object) {
    GetSystem<UiSystem>().RebuildLayout(object);
    // A group above it must make room for its new size.
    MarkDirty(object);
}

void MarkDirty(SceneObject& object) {
    UiSystem& system = GetSystem<UiSystem>();
    // Placing children during a rebuild would otherwise queue the same work again.
    if (system.IsRebuildingLayout())
        return;
    SceneObject* root = &object;
    // For a label in a row in a column, this ends at the column, whose layout depends on both.
    while (root->Parent() && FindEnabled<LayoutGroup>(*root->Parent()))
        root = root->Parent().Get();
    if (root->GetComponent<LayoutGroup>() || root->GetComponent<SizeFitter>())
        system.QueueLayout(*root);
}

float PreferredLength(const SceneObject& object, Axis axis) {
    const Ref<LayoutElement> element = FindEnabled<LayoutElement>(object);
    float length = 0;
    if (element && element->preferredSize[axis] >= 0)
        length = element->preferredSize[axis];
    else if (const Ref<LayoutGroup> group = FindEnabled<LayoutGroup>(object))
        length = group->PreferredLength(axis);
    else if (const Ref<Graphic> graphic = FindEnabled<Graphic>(object))
        length = graphic->PreferredLength(axis);
    // The minimum holds whatever the source: a text of 80 with a minimum of 100 gives 100.
    return element ? std::max(length, element->minSize[axis]) : length;
}

}
