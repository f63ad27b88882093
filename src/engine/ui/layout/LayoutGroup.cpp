/*
 * Measures and places the children of rows, columns and grids, one axis at a time. Members chooses
 * the children, PreferredLength adds up what they need, and Arrange sets their positions and
 * lengths from the left or top edge. Nothing is cached, so both work from the present rectangles
 * and settings. A grid without a fixed column count takes its rows from its width, so the width
 * must be settled before the height is measured.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/content/Fields.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/SizeFitter.h"

#include <algorithm>

namespace Brindlecove::Engine {

namespace {

// Three members have two gaps. The test also keeps count - 1 from wrapping round when there are
// none.
float Gaps(std::size_t count, float spacing) {
    return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("alignment", alignment);
}

void LayoutGroup::OnActivated() {
    Layout::MarkDirty(Owner());
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const auto& child : Owner().Children()) {
        const Ref<RectTransform> rect = child->ActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        // Placing and measuring both use this list, so an ignored child takes up no room either.
        const Ref<LayoutElement> element = FindEnabled<LayoutElement>(*child);
        if (rect && !(element && element->ignoreLayout))
            members.push_back(rect.Get());
    }
    return members;
}

float LayoutGroup::Room(Axis axis) const {
    return (RectTransform::Of(Owner()).Size() - padding.Total())[axis];
}

// Free room is split by the alignment. With 10 of padding, a room of 200, a length of 120 and a
// share of 0.5, it starts at 50. A length of 240 starts at -10 and sticks out on both sides.
float LayoutGroup::AlignedStart(Axis axis, float length) const {
    return (axis == AxisX ? padding.left : padding.top) + (Room(axis) - length) * LeadingShare(alignment)[axis];
}

void LineLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("childWidth", childWidth);
    fields("childHeight", childHeight);
}

float LineLayoutGroup::PreferredLength(Axis axis) const {
    const std::vector<RectTransform*> members = Members();
    float total = Gaps(members.size(), spacing), longest = 0;
    for (RectTransform* member : members) {
        const float length = WantedLength(*member, axis);
        total += length;
        longest = std::max(longest, length);
    }
    return (axis == lineAxis ? total : longest) + padding.Total()[axis];
}

void LineLayoutGroup::Arrange(Axis axis) {
    if (axis == lineAxis)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

float LineLayoutGroup::WantedLength(RectTransform& member, Axis axis) const {
    if (Sizing(axis) != ChildSize::Own)
        return Layout::PreferredLength(member.Owner(), axis);
    // The fitter runs first so that the size read below is up to date. Measuring a group can
    // therefore already resize its members.
    if (const Ref<SizeFitter> fitter = FindEnabled<SizeFitter>(member.Owner()))
        fitter->Fit(axis);
    return member.Size()[axis];
}

// Adds up the starting lengths, then shares out what is left over or takes back what is missing.
// With two equal minimums of 50, shares of 1 and 3 and a room of 300, 200 is spare, so the members
// get 100 and 200.
void LineLayoutGroup::ArrangeAlong() {
    struct Slot {
        RectTransform* member;
        float length;
        float give; ///< How much it can shrink.
        float share;
    };

    std::vector<Slot> slots;
    float used = 0, totalGive = 0, totalShare = 0;
    for (RectTransform* member : Members()) {
        const Ref<LayoutElement> element = FindEnabled<LayoutElement>(member->Owner());
        const float least = element ? element->minSize[lineAxis] : 0;
        Slot slot{member, least, 0, element ? element->flexible : 0};
        // A member with a share starts from its minimum, not from its content, and grows from
        // there.
        if (slot.share <= 0 && Sizing(lineAxis) == ChildSize::Fill) {
            slot.share = 1;
        } else if (slot.share <= 0) {
            slot.length = WantedLength(*member, lineAxis);
            // Preferred lengths already include the minimum, so this is not negative.
            slot.give = Sizing(lineAxis) == ChildSize::Preferred ? slot.length - least : 0;
        }
        used += slot.length;
        totalGive += slot.give;
        totalShare += slot.share;
        slots.push_back(slot);
    }
    used += Gaps(slots.size(), spacing);

    const float spare = Room(lineAxis) - used;
    const float growth = spare > 0 && totalShare > 0 ? spare / totalShare : 0;
    // Members shrink in proportion to what they can give: 200 and 100 without minimums in a room
    // of 270 become 180 and 90. The cap of 1 stops them at their minimums, and what is still too
    // long overflows.
    const float squeeze = spare < 0 && totalGive > 0 ? std::min(1.0f, -spare / totalGive) : 0;
    // When members grow they fill the room exactly, so the alignment counts only when nothing
    // grows.
    float distance = AlignedStart(lineAxis, used + growth * totalShare - squeeze * totalGive);
    for (const Slot& slot : slots) {
        const float length = slot.length + growth * slot.share - squeeze * slot.give;
        slot.member->PlaceFromEdge(lineAxis, distance, length);
        distance += length + spacing;
    }
}

void LineLayoutGroup::ArrangeAcross(Axis axis) {
    for (RectTransform* member : Members()) {
        float length = Sizing(axis) == ChildSize::Fill ? Room(axis) : WantedLength(*member, axis);
        if (Sizing(axis) == ChildSize::Preferred)
            length = std::min(length, Room(axis));
        member->PlaceFromEdge(axis, AlignedStart(axis, length), length);
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
}

float GridLayoutGroup::PreferredLength(Axis axis) const {
    return CellsLength(axis) + padding.Total()[axis];
}

void GridLayoutGroup::Arrange(Axis axis) {
    const int across = ColumnCount();
    const float start = AlignedStart(axis, CellsLength(axis));
    int index = 0;
    for (RectTransform* member : Members()) {
        // With 2 columns, the fifth member has index 4 and lands in column 0 of row 2, counted
        // from 0.
        const auto cell = static_cast<float>(axis == AxisX ? index % across : index / across);
        member->PlaceFromEdge(axis, start + cell * (cellSize + spacing)[axis], cellSize[axis]);
        ++index;
    }
}

int GridLayoutGroup::ColumnCount() const {
    if (columns > 0)
        return columns;
    constexpr float tolerance = 0.01f;
    // At least 1, so that empty cells or negative spacing cannot lead to a division by zero.
    const float step = std::max(1.0f, cellSize.x + spacing.x);
    // The last column needs no gap after it, hence the added spacing: 320 of room fits three cells
    // of 100 with gaps of 10. The tolerance keeps an exact fit from losing a column to rounding.
    return std::max(1, static_cast<int>((Room(AxisX) + spacing.x + tolerance) / step));
}

float GridLayoutGroup::CellsLength(Axis axis) const {
    const std::size_t count = Members().size();
    const auto across = static_cast<std::size_t>(ColumnCount());
    // Rows are rounded up, so 5 members in 2 columns need 3. A single short row counts only its
    // own cells, which lets it be aligned as a block.
    const std::size_t cells = axis == AxisX ? std::min(count, across) : (count + across - 1) / across;
    return static_cast<float>(cells) * cellSize[axis] + Gaps(cells, spacing[axis]);
}

}
