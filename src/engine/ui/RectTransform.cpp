/*
 * Works out each interface object's rectangle from its parent's and keeps the object's local
 * position in step with it. Authored values become a Placement the first time anything asks, even
 * through a const getter, and the parent is placed first. After that, setters change the Placement
 * and call Refresh, which moves the object, recomputes the rectangle and passes a change down to
 * the children. Conversions to and from the screen go through the outermost canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

#include <cmath>

namespace Brindlecove::Engine {

namespace {

// The screen area covered by one square unit; at or below this a rectangle counts as edge-on.
constexpr float edgeOn = 1e-12f;

/// The lower-left and upper-right anchors of a preset.
std::pair<Vec2, Vec2> AnchorsOf(Anchor anchor) {
    // Presets are decoded by their distance from the first of their group, so the order of the
    // Anchor enum matters.
    const auto stepsFrom = [&](Anchor first) { return static_cast<int>(anchor) - static_cast<int>(first); };
    if (anchor < Anchor::Fill) {
        const int index = stepsFrom(Anchor::TopLeft);
        // Column and row become 0, 0.5 or 1, with rows counted from the top. TopRight has index 2,
        // which gives (2, 2) / 2 = (1, 1).
        const Vec2 point = Vec2(index % 3, 2 - index / 3) / 2.0f;
        return {point, point};
    }
    if (anchor == Anchor::Fill)
        return {{0, 0}, {1, 1}};
    if (anchor < Anchor::FillLeft) {
        const float y = 1 - stepsFrom(Anchor::FillTop) / 2.0f;
        return {{0, y}, {1, y}};
    }
    const float x = stepsFrom(Anchor::FillLeft) / 2.0f;
    return {{x, 0}, {x, 1}};
}

void SetLocalXY(SceneObject& object, Vec2 position) {
    // Keeps z, and skips the write when nothing would move.
    if (Vec2(object.LocalPosition()) != position)
        object.SetLocalPosition(Vec3(position, object.LocalPosition().z));
}

}

Rect Margins::Shrink(const Rect& rect) const {
    return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
}

void FieldTraits<Margins>::Read(Margins& margins, const Json& json, FieldReader& reader) {
    std::array<float, 4> sides{};
    FieldTraits<decltype(sides)>::Read(sides, json, reader);
    margins = {sides[0], sides[1], sides[2], sides[3]};
}

Json FieldTraits<Margins>::Write(const Margins& margins) {
    return FieldTraits<std::array<float, 4>>::Write({margins.left, margins.top, margins.right, margins.bottom});
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const Ref<RectTransform> existing = object.GetComponent<RectTransform>())
        return *existing;
    auto added = std::make_unique<RectTransform>();
    // An object that was given no rectangle should cover its parent, not take the default of 100
    // by 100 in the centre.
    added->authored.anchor = Anchor::Fill;
    return static_cast<RectTransform&>(object.AddComponent(std::move(added)));
}

void RectTransform::Describe(Fields& fields) {
    fields("anchor", authored.anchor);
    fields("position", authored.position);
    fields("size", authored.size);
    fields("margins", authored.margins);
    fields("pivot", authored.pivot);
    fields("anchorMin", authored.anchorMin);
    fields("anchorMax", authored.anchorMax);
}

Rect RectTransform::LocalRect() const {
    return Placed().rect;
}

Vec2 RectTransform::Size() const {
    return Placed().rect.Size();
}

void RectTransform::SetSize(Vec2 newSize) {
    // Takes away what the anchors already span. In a parent 800 wide with anchors at 0 and 1, a
    // width of 300 needs a delta of -500.
    SetSizeDelta(newSize - (AnchorMax() - AnchorMin()) * ParentArea().Size());
}

void RectTransform::SetLength(Axis axis, float length) {
    Vec2 delta = SizeDelta();
    delta[axis] = length - ((AnchorMax() - AnchorMin()) * ParentArea().Size())[axis];
    SetSizeDelta(delta);
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 anchorPoint = Placed().anchorPoint;
    return Vec2(Owner().LocalPosition()) - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    SetLocalXY(Owner(), Placed().anchorPoint + position);
}

Vec2 RectTransform::SizeDelta() const {
    return Placed().sizeDelta;
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(Placed().sizeDelta, delta) != delta)
        Refresh();
}

Vec2 RectTransform::AnchorMin() const {
    return Placed().anchorMin;
}

Vec2 RectTransform::AnchorMax() const {
    return Placed().anchorMax;
}

Vec2 RectTransform::Pivot() const {
    return Placed().pivot;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Placed().anchorMin = min;
    Placed().anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 newPivot) {
    Placed().pivot = newPivot;
    Refresh();
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + SizeDelta();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The reverse of OffsetMin and OffsetMax. With the pivot at 0.5, offsets of 10 and -30 on an
    // axis give a delta of -40 and an anchored position of -10.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * Pivot());
}

void RectTransform::PlaceFromEdge(Axis axis, float distance, float length) {
    Placement& placed = Placed();
    placed.anchorMin[axis] = placed.anchorMax[axis] = axis == AxisX ? 0 : 1;
    placed.sizeDelta[axis] = length;
    // Has to come before the position is set, since SetAnchoredPosition counts from the anchor
    // point that Refresh updates.
    Refresh();
    Vec2 position = AnchoredPosition();
    // The y axis points up, so distances from the top are negative. A distance of 10 and a length
    // of 30 with the pivot at 0.5 give -25, and the rectangle runs from -40 to -10.
    position[axis] = (axis == AxisX ? distance : -distance - length) + length * placed.pivot[axis];
    SetAnchoredPosition(position);
}

Ref<RectTransform> RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Owner().Parent();
    if (!parent)
        return nullptr;
    // A plain object that only groups interface objects passes its own parent's rectangle on.
    const Ref<RectTransform> rect = parent->GetComponent<RectTransform>();
    // Of may add the component to the parent, so merely asking can change that object.
    return rect || !parent->GetComponentInParent<Canvas>() ? rect : Ref(Of(*parent));
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    return Vec2(LocalToScreenMatrix() * glm::vec4(local, 0, 1));
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Mat4 toScreen = LocalToScreenMatrix();
    // The upper-left 2 by 2 part holds the local x and y axes as seen on the screen; column 3
    // holds the origin. Undoing both leads from a pixel back to the plane.
    const glm::mat2 axes(toScreen);
    // Negated so that a determinant that is not a number is turned away as well.
    if (!(std::abs(glm::determinant(axes)) > edgeOn))
        return std::nullopt;
    return glm::inverse(axes) * (screenPoint - Vec2(toScreen[3]));
}

std::optional<Vec3> RectTransform::ScreenToWorld(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    if (!local)
        return std::nullopt;
    return Vec3(Owner().LocalToWorld() * glm::vec4(*local, 0, 1));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && LocalRect().Contains(*local);
}

Rect RectTransform::ScreenRect() const {
    const Mat4 toScreen = LocalToScreenMatrix();
    const Rect rect = LocalRect();
    const Vec2 center(toScreen * glm::vec4(rect.Center(), 0, 1));
    // Adds the reach of both sides along each screen axis, which allows for rotation. A 100 by 20
    // rectangle turned a quarter gives (0, 100) + (20, 0) = (20, 100).
    const Vec2 size = glm::abs(Vec2(toScreen[0]) * rect.Size().x) + glm::abs(Vec2(toScreen[1]) * rect.Size().y);
    return Rect::FromCenter(center, size);
}

void RectTransform::OnCreated() {
    Placed();
}

void RectTransform::OnActivated() {
    Layout::MarkDirty(Owner());
}

void RectTransform::OnDeactivated() {
    Layout::MarkDirty(Owner());
}

void RectTransform::OnParentChanged(Keep keep) {
    // Before first use there is nothing to carry over; placing will use whatever parent there is
    // then.
    if (!placement)
        return;
    // Both are read before Refresh, which fits the rectangle to the new parent and may change
    // them.
    const Vec2 position(Owner().LocalPosition());
    const Vec2 size = Size();
    Refresh();
    if (keep == Keep::WorldTransform) {
        SetSize(size);
        SetLocalXY(Owner(), position);
    }
}

void RectTransform::OnChildrenChanged() {
    Layout::MarkDirty(Owner());
}

RectTransform::Placement& RectTransform::Placed() const {
    if (placement)
        return *placement;
    // Placing the parent places its children too.
    ParentArea();
    // The parent's Refresh may have reached this object and placed it already. Going on would add
    // the authored position a second time.
    if (placement)
        return *placement;

    const auto [presetMin, presetMax] = AnchorsOf(authored.anchor);
    // Stored before Refresh runs, so that the calls to Placed from there find it and do not
    // recurse. The default pivot follows the preset even when the anchors are replaced.
    Placement& placed =
        placement.emplace(Placement{authored.anchorMin.value_or(presetMin), authored.anchorMax.value_or(presetMax),
                                    authored.pivot.value_or((presetMin + presetMax) / 2.0f), authored.size});
    Vec2 position = Vec2(Owner().LocalPosition()) + authored.position;
    for (const Axis axis : {AxisX, AxisY}) {
        if (placed.anchorMin[axis] == placed.anchorMax[axis])
            continue;
        const Margins& margins = authored.margins;
        // On a stretching axis the margins replace the size. Left 40 and right 20 give a delta of
        // -60; with the pivot at 0.5 the position shifts by 40 - 30 = 10.
        placed.sizeDelta[axis] = -margins.Total()[axis];
        position[axis] += (axis == AxisX ? margins.left : margins.bottom) + placed.sizeDelta[axis] * placed.pivot[axis];
    }
    // Subtracts what is about to go into the local position, so it must run before that is
    // written. The sum of the two stays the same, and a copy placed from both ends up in the same
    // spot.
    authored.position -= position - Vec2(Owner().LocalPosition());
    // The anchor point is still zero here, so this is the anchored position; Refresh adds the real
    // anchor point.
    SetLocalXY(Owner(), position);
    Refresh();
    return placed;
}

void RectTransform::Refresh() const {
    Placement& placed = Placed();
    const Rect parent = ParentArea();
    const Vec2 anchorBox = (placed.anchorMax - placed.anchorMin) * parent.Size();
    const Vec2 anchorPoint = parent.min + placed.anchorMin * parent.Size() + anchorBox * placed.pivot;
    if (anchorPoint != placed.anchorPoint) {
        // AnchoredPosition subtracts the old anchor point, so the new one may be stored only after
        // this. The object keeps its distance from the anchor as the anchor moves.
        SetLocalXY(Owner(), AnchoredPosition() + anchorPoint);
        authored.position -= anchorPoint - placed.anchorPoint;
        placed.anchorPoint = anchorPoint;
    }

    const Vec2 size = anchorBox + placed.sizeDelta;
    // The pivot is the origin: a length of 100 with the pivot at 0.25 runs from -25 to 75.
    const Rect rect{-size * placed.pivot, size * (1.0f - placed.pivot)};
    // Children depend on this rectangle alone, so an unchanged one ends the pass here.
    if (std::exchange(placed.rect, rect) == rect)
        return;
    Layout::MarkDirty(Owner());
    for (const auto& child : Owner().Children())
        if (const Ref<RectTransform> childRect = child->GetComponent<RectTransform>())
            childRect->Refresh();
}

Rect RectTransform::ParentArea() const {
    const Ref<RectTransform> parent = ParentRect();
    // With no parent rectangle the area is empty, so the anchors add no length and the size is
    // just the delta.
    return parent ? parent->LocalRect() : Rect{};
}

Mat4 RectTransform::LocalToScreenMatrix() const {
    // Placing can move the object, so it has to happen before LocalToWorld is read.
    Placed();
    const Ref<Canvas> canvas = Canvas::RootOf(Owner());
    return canvas ? canvas->WorldToScreen() * Owner().LocalToWorld() : Owner().LocalToWorld();
}

}
