/*
 * Paints a tree of interface objects into a draw list and keeps a screen-covering canvas matched
 * to the screen. Painting walks down from the canvas's owner, hands the combined alpha from parent
 * to child and stops at nested canvases. Mode and camera come from the outermost canvas, so nested
 * ones share its mapping to pixels.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

namespace Brindlecove::Engine {

namespace {

void Paint(DrawList& list, const UiSystem& system, const SceneObject& object, const Mat4& worldToScreen, float alpha) {
    const auto [canvas, group, graphic, mask] = system.PartsOf(object);
    if (group)
        alpha = group->Alpha() * (group->IgnoreParentGroups() ? 1 : alpha);

    const bool isPainted = graphic && alpha > 0;
    // The mask's window is in the object's own space, so a mask needs the transform even when no
    // graphic is painted.
    if (isPainted || mask)
        list.SetScreenTransform(worldToScreen * object.LocalToWorld());
    if (isPainted) {
        Color tint = graphic->Tint();
        tint.a *= alpha;
        list.SetTint(tint);
        if (tint.a > 0)
            graphic->Draw(list);
    }

    // Pushed after the object's own graphic is drawn, so the mask cuts only what lies beneath.
    if (mask)
        list.PushClip(mask->Window());
    for (int index = 0; index < object.ChildCount(); ++index)
        if (const SceneObject& child = object.Child(index); child.ActiveSelf() && !system.PartsOf(child).canvas)
            Paint(list, system, child, worldToScreen, alpha);
    if (mask)
        list.PopClip();
}

}

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    Ref<Canvas> root;
    for (const SceneObject* step = &object; step; step = step->Parent().Get())
        if (const Ref<Canvas> canvas = step->GetComponent<Canvas>())
            root = canvas;
    return root;
}

float Canvas::ScaleFactor() {
    // The lower bound of one pixel keeps the factor above zero, as FitToScreen divides by it. A
    // 1280 by 1024 screen gives 0.667 and 0.948, so the factor is 0.667 and the canvas 1920 by
    // 1536 units.
    const Vec2 scale = glm::max(Screen::Size(), 1.0f) / referenceSize;
    return std::min(scale.x, scale.y);
}

void Canvas::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("renderMode", renderMode);
    fields("worldCamera", worldCamera);
    fields("planeDistance", planeDistance);
    fields("receivesPointer", receivesPointer);
}

void Canvas::Draw(DrawList& list) {
    // Starts with the groups above the owner, because Paint applies the owner's own group itself.
    // Without this a nested canvas would miss the fades of the groups around it.
    const Ref<SceneObject> parent = Owner().Parent();
    Paint(list, GetSystem<UiSystem>(), Owner(), WorldToScreen(), parent ? CanvasGroup::StateOf(*parent).alpha : 1);
}

bool Canvas::IsOverlay() const {
    return sortingLayer == SortingLayer{} && !ViewCamera();
}

Mat4 Canvas::WorldToScreen() const {
    const Ref<Camera> camera = ViewCamera();
    return camera ? camera->WorldToScreen() : Mat4(1);
}

void Canvas::FitToScreen() {
    if (renderMode == RenderMode::World || RootOf(Owner()).Get() != this)
        return;
    RectTransform& rect = RectTransform::Of(Owner());
    rect.SetSizeDelta(Screen::Size() / ScaleFactor());

    Vec3 position(Screen::Size() * rect.Pivot(), 0);
    Vec3 scale(ScaleFactor());
    // Before a camera, the pivot's pixel becomes a world point at planeDistance and the scale
    // turns from pixels to world units: a factor of 1 at 100 pixels per unit gives 0.01.
    if (const Ref<Camera> camera = ViewCamera()) {
        position = camera->ScreenToWorldPoint(Vec3(Vec2(position), planeDistance));
        scale /= camera->PixelsPerUnit();
    }
    // Setting either makes every element work its own transform out again.
    if (Owner().LocalScale() != scale)
        Owner().SetLocalScale(scale);
    if (Owner().Position() != position)
        Owner().SetPosition(position);
}

void Canvas::OnCreated() {
    RectTransform::Of(Owner());
    FitToScreen();
}

void Canvas::OnActivated() {
    Renderer::OnActivated();
    GetSystem<UiSystem>().UpdateParts(Owner());
    FitToScreen();
}

void Canvas::OnDeactivated() {
    Renderer::OnDeactivated();
    GetSystem<UiSystem>().UpdateParts(Owner());
}

Ref<Camera> Canvas::ViewCamera() const {
    // A nested canvas's own renderMode and worldCamera have no effect here.
    const Canvas& root = *RootOf(Owner());
    if (root.renderMode == RenderMode::Overlay)
        return nullptr;
    return root.worldCamera ? root.worldCamera : Camera::Main();
}

}
