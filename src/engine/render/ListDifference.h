#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Brindlecove::Engine {

class ChangedArea;

/// Tells where a draw list's triangles differ from those of the list that it was shown the frame before.
///
/// It compares shapes: runs of triangles that share corners, such as a sprite's two or a light's fan, each known by its
/// corners, page, blend and clip. The two frames' shapes are lined up in painting order with as few removals and
/// insertions as can be, and each one removed or inserted marks its box as changed. A pixel outside every marked box
/// is covered by the same triangles in the same order as before, so it looks as it did.
class ListDifference {
public:
    /// Beyond so many removals and insertions, painting everything again is cheaper than finding them.
    static constexpr int mostChanges = 256;

    /// Which of the shapes last compared to take.
    enum class Shapes { All, Unchanged, Changed };

    /// Adds the boxes that changed since the last call to `area`, widened by `margin` pixels, or all of it when the
    /// changes are too many. The list is remembered for the next call.
    void Compare(const DrawList& list, ChangedArea& area, float margin = 0);
    /// The indices of a batch of the list last compared, leaving out its shapes that lie outside `area`: the card
    /// would go over each of them for every area painted. Either a part of the list's indices or of `kept`.
    std::span<const int> IndicesWithin(const DrawList& list, std::size_t batch, const Rect& area,
                                       std::vector<int>& kept, Shapes which = Shapes::All) const;
    /// Calls `visit(key, box)` for each shape of the list last compared that the list before held as well, unless the
    /// area had all changed on the way in. Shapes that look alike get keys of their own.
    void VisitUnchanged(const std::function<void(std::uint64_t, const Rect&)>& visit) const;

private:
    struct Shape {
        std::uint64_t key;
        Rect box;
        /// Where a change to it can be seen.
        Rect seen;
        int firstIndex;
        int indexCount = 0;
    };

    struct ShapeRange {
        std::size_t first;
        std::size_t end;
    };

    /// What finding the fewest removals and insertions works in, kept from frame to frame: grown afresh each frame,
    /// it would ask the system for new pages every time.
    struct EditSpace {
        std::vector<int> reach;
        std::vector<int> history;
        std::vector<std::size_t> stepStarts;
        std::vector<bool> removed;
        std::vector<bool> inserted;
    };

    void Collect(const DrawList& list);
    void AddShapes(const DrawList& list, const DrawList::Batch& batch);
    /// Where a change to the piece that holds the index can be seen.
    Rect SeenAt(std::span<const DrawList::Piece> pieces, int index);

    std::vector<Shape> last;
    std::vector<Shape> current;
    /// For each shape of the list last compared, whether it is one of the last list's, kept as it was.
    std::vector<bool> unchanged;
    /// The shapes of each batch of the list last compared.
    std::vector<ShapeRange> batchShapes;
    std::size_t nextPiece = 0;
    EditSpace space;
};

}
