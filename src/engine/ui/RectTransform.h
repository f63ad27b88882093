#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

namespace Brindlecove::Engine {

/// The values index a `Vec2`.
enum Axis { AxisX, AxisY };

/// Where a rectangle hangs in its parent. Each puts the pivot on the same side. The `Fill` ones stretch with the
/// parent: `FillTop` is a bar along the top edge, `FillWidth` one through the middle.
// clang-format off
enum class Anchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Fill, FillTop, FillWidth, FillBottom, FillLeft, FillHeight, FillRight,
};
// clang-format on

/// Space inside the four edges of a rectangle. Authored as [left, top, right, bottom].
struct Margins {
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const;
    bool operator==(const Margins&) const = default;

    float left = 0, top = 0, right = 0, bottom = 0;
};

template <>
struct FieldTraits<Margins> {
    static std::string Name() { return "[left, top, right, bottom]"; }
    static void Read(Margins& margins, const Json& json, FieldReader& reader);
    static Json Write(const Margins& margins);
    static void Copy(Margins& to, const Margins& from, const CopyMap&) { to = from; }
};

/// Gives an interface object a rectangle that is tied to its parent's. Canvas units, with y up.
///
///     "RectTransform": {"anchor": "TopRight", "position": [-40, -40], "size": [96, 96]}
///     "RectTransform": {"anchor": "Fill", "margins": [40, 120, 40, 40]}
///     "RectTransform": {"anchor": "FillBottom", "size": [0, 200], "margins": [40, 0, 40, 0], "position": [0, 30]}
///
/// `size` counts on the axes that do not stretch and `margins` on those that do. `pivot`, `anchorMin` and `anchorMax`
/// (fractions, from the lower-left corner) replace the preset's. The default is 100 by 100 in the centre.
///
/// The pivot is the object's own position, so moving the object in any way moves the rectangle, and the other way
/// round. List this component first on its object.
class RectTransform : public Component {
public:
    /// The object's own; one that fills the parent is added when it has none.
    static RectTransform& Of(SceneObject& object);

    void Describe(Fields& fields) override;

    /// The rectangle around the pivot, in the object's own space.
    Rect LocalRect() const;
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These keep the anchors and the pivot's place.
    void SetSize(Vec2 newSize);
    void SetWidth(float width) { SetLength(AxisX, width); }
    void SetHeight(float height) { SetLength(AxisY, height); }
    void SetLength(Axis axis, float length);

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the box between its anchors: its size, unless it stretches.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 delta);

    /// Changing the anchors or the pivot keeps the anchored position and the size delta, so the rectangle moves.
    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    Vec2 Pivot() const;
    void SetAnchorMax(Vec2 max) { SetAnchors(AnchorMin(), max); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 newPivot);

    /// From the lower-left anchor to the lower-left corner, and from the upper-right anchor to that corner.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    /// Along one axis, anchors the rectangle to its parent's left or top edge and puts it `distance` from there.
    void PlaceFromEdge(Axis axis, float distance, float length);

    /// None outside a canvas, when the parent has no rectangle. Inside one, such a parent counts as filling its own.
    Ref<RectTransform> ParentRect() const;

    /// Screen points are pixels from the lower-left corner, under any kind of canvas.
    Vec2 LocalToScreen(Vec2 local) const;
    /// The point of the rectangle's plane under a screen point; none while the rectangle is seen edge-on.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    /// The box around the rectangle on the screen.
    Rect ScreenRect() const;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnParentChanged(Keep keep) override;
    void OnChildrenChanged() override;

private:
    /// What content says. It is turned into a `Placement` at first use. From then on `position` makes up for what
    /// has gone into the object's local position, so that a copy of the object does not count that twice.
    struct Authored {
        Anchor anchor = Anchor::Center;
        Vec2 position{0};
        Vec2 size{100};
        Margins margins;
        std::optional<Vec2> pivot, anchorMin, anchorMax;
    };

    struct Placement {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta;
        Vec2 anchorPoint{0}; ///< In the parent's space: the object's local position less the anchored one.
        Rect rect{};
    };

    Placement& Placed() const;
    /// Follows a change of the placement or of the parent's rectangle, and passes it on to the children.
    void Refresh() const;
    Rect ParentArea() const;
    Mat4 LocalToScreenMatrix() const;

    mutable Authored authored;
    mutable std::optional<Placement> placement;
};

}
