#include "engine/ui/UiSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

#include <algorithm>
#include <tuple>

namespace Brindlecove::Engine {

namespace {

void CollectTargets(const SceneObject& object, bool blocks, std::vector<Graphic*>& targets) {
    if (const Ref<CanvasGroup> group = FindEnabled<CanvasGroup>(object))
        blocks = group->BlocksRaycasts() && (blocks || group->IgnoreParentGroups());
    if (const Ref<Graphic> graphic = FindEnabled<Graphic>(object); blocks && graphic && graphic->raycastTarget)
        targets.push_back(graphic.Get());
    for (int index = 0; index < object.ChildCount(); ++index)
        if (const SceneObject& child = object.Child(index); child.ActiveSelf() && !FindEnabled<Canvas>(child))
            CollectTargets(child, blocks, targets);
}

void Arrange(SceneObject& object, Axis axis) {
    if (const Ref<SizeFitter> fitter = FindEnabled<SizeFitter>(object))
        fitter->Fit(axis);
    if (const Ref<LayoutGroup> group = FindEnabled<LayoutGroup>(object))
        group->Arrange(axis);
    for (const auto& child : object.Children())
        if (child->ActiveSelf())
            Arrange(*child, axis);
}

}

void UiSystem::OnLayout() {
    for (const Ref<Canvas>& canvas : canvases)
        canvas->FitToScreen();
    for (const Ref<SceneObject>& root : std::exchange(queuedLayouts, {}))
        if (root && root->ActiveInHierarchy())
            RebuildLayout(*root);
}

void UiSystem::Add(Canvas& canvas) {
    canvases.push_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase_if(canvases, [&](const Ref<Canvas>& other) { return !other || other.Get() == &canvas; });
}

std::vector<Graphic*> UiSystem::RaycastTargets() const {
    std::vector<Ref<Canvas>> sorted = canvases;
    std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) {
        return std::tuple(canvas->IsOverlay(), canvas->sortingLayer, canvas->sortingOrder);
    });
    std::vector<Graphic*> targets;
    for (const Ref<Canvas>& canvas : sorted)
        if (canvas->receivesPointer)
            CollectTargets(canvas->Owner(), CanvasGroup::StateOf(canvas->Owner()).blocksRaycasts, targets);
    return targets;
}

void UiSystem::QueueLayout(SceneObject& root) {
    if (std::ranges::find(queuedLayouts, &root, &Ref<SceneObject>::Get) == queuedLayouts.end())
        queuedLayouts.push_back(&root);
}

void UiSystem::RebuildLayout(SceneObject& root) {
    isRebuildingLayout = true;
    // Widths first: how high a text is depends on how wide it may be.
    Arrange(root, AxisX);
    Arrange(root, AxisY);
    isRebuildingLayout = false;
}

}
