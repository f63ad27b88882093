#pragma once

#include "engine/ui/Text.h"

#include <vector>

namespace Brindlecove::Engine {

/// The base of what places the active children of its object. Call `Layout::MarkDirty` after changing a field.
class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// The length that holds all the children, padding included.
    virtual float PreferredLength(Axis axis) const = 0;
    virtual void Arrange(Axis axis) = 0;

    Margins padding;
    /// Where the children go when they do not fill the rectangle.
    Alignment alignment = Alignment::TopLeft;

protected:
    void OnActivated() override;

    std::vector<RectTransform*> Members() const;
    /// The rectangle's length inside the padding.
    float Room(Axis axis) const;
    /// How far from the left or top edge something of that length starts.
    float AlignedStart(Axis axis, float length) const;
};

/// Who decides a child's width or height in a row or column.
enum class ChildSize {
    Own,       ///< Its own rectangle, or its `SizeFitter`.
    Preferred, ///< Its content, as far as there is room.
    Fill,      ///< Across the line it takes all the room; along the line the children share it equally.
};

/// The base of rows and columns.
class LineLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float PreferredLength(Axis axis) const override;
    void Arrange(Axis axis) override;

    float spacing = 0;
    ChildSize childWidth = ChildSize::Own;
    ChildSize childHeight = ChildSize::Own;

protected:
    explicit LineLayoutGroup(Axis along) : lineAxis(along) {}

private:
    ChildSize Sizing(Axis axis) const { return axis == AxisX ? childWidth : childHeight; }
    float WantedLength(RectTransform& member, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis lineAxis;
};

/// A row from left to right: `{"spacing": 16, "padding": [24, 8, 24, 8], "alignment": "Center"}`.
class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(AxisX) {}
};

/// A column from the top down: `{"spacing": 16, "childWidth": "Fill", "childHeight": "Preferred"}`.
class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(AxisY) {}
};

/// Cells of one size, row after row.
class GridLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float PreferredLength(Axis axis) const override;
    void Arrange(Axis axis) override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 for as many as fit.
    int columns = 0;

private:
    int ColumnCount() const;
    float CellsLength(Axis axis) const;
};

}
