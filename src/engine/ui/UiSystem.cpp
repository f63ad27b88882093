/*
 * Keeps a table of the active interface parts by object, rebuilds queued layouts and lists the
 * graphics that the pointer can hit. UpdateParts fills the table and the canvas list, and PartsOf
 * and RaycastTargets read them without looking at the components again, so it has to run whenever
 * a part comes or goes.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

#include <algorithm>
#include <tuple>

namespace Brindlecove::Engine {

namespace {

template <class T>
T* FindActive(const SceneObject& object) {
    const Ref<T> component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component.Get() : nullptr;
}

// Goes from parent to child, as a child's room depends on its parent. The fitter runs before the
// group, which then shares out the fitted size.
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
    // The queue is emptied before the loop, so a layout queued during a rebuild waits for the next
    // OnLayout instead of changing the list being walked.
    for (const Ref<SceneObject>& root : std::exchange(queuedLayouts, {}))
        if (root && root->ActiveInHierarchy())
            RebuildLayout(*root);
}

CanvasParts UiSystem::PartsOf(const SceneObject& object) const {
    const auto found = partsByObject.find(&object);
    return found != partsByObject.end() ? found->second : CanvasParts{};
}

void UiSystem::UpdateParts(const SceneObject& object) {
    NoteTargetsChanged();
    const CanvasParts parts{FindActive<Canvas>(object), FindActive<CanvasGroup>(object), FindActive<Graphic>(object),
                            FindActive<Mask>(object)};
    // Has to read the old entry before the table is overwritten below.
    if (const Canvas* before = PartsOf(object).canvas; before != parts.canvas) {
        std::erase(canvases, before);
        if (parts.canvas)
            canvases.emplace_back(parts.canvas);
    }
    if (parts == CanvasParts{})
        partsByObject.erase(&object);
    else
        partsByObject[&object] = parts;
}

void UiSystem::CollectTargets(const SceneObject& object, bool blocks, std::vector<Graphic*>& targets) const {
    const CanvasParts parts = PartsOf(object);
    // A group that does not block frees everything beneath it, until a deeper group that blocks
    // also ignores its parents.
    if (parts.group)
        blocks = parts.group->BlocksRaycasts() && (blocks || parts.group->IgnoreParentGroups());
    if (blocks && parts.graphic && parts.graphic->raycastTarget)
        targets.push_back(parts.graphic);
    // A nested canvas has its own entry in `canvases`; entering it here would list its graphics
    // twice.
    for (int index = 0; index < object.ChildCount(); ++index)
        if (const SceneObject& child = object.Child(index); child.ActiveSelf() && !PartsOf(child).canvas)
            CollectTargets(child, blocks, targets);
}

std::vector<Graphic*> UiSystem::RaycastTargets() const {
    std::vector<Ref<Canvas>> sorted = canvases;
    // False sorts before true, so overlays come last, on top. Equal canvases keep the order in
    // which they were activated.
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
    NoteTargetsChanged();
    isRebuildingLayout = true;
    // Widths first: how high a text is depends on how wide it may be.
    Arrange(root, AxisX);
    Arrange(root, AxisY);
    isRebuildingLayout = false;
}

}
