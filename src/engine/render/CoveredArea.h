#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace Brindlecove::Engine {

/// The part of the screen that opaque rectangles cover, so that what lies wholly beneath them need not be painted.
///
/// A box counts as covered when every point of it lies in one rectangle or another, edges included: a pixel whose
/// centre lies in a shape also lies in a rectangle then, on the same side of any edge that the two share, so the
/// rectangles paint every pixel of the shape over again.
///
/// The screen is cut into square buckets, and the sides of the rectangles that reach into a bucket cut it into a grid
/// of cells, each wholly covered or not at all. Adding a rectangle or asking about a box costs in proportion to the
/// buckets that it reaches, however many rectangles lie there: a bucket holds a bounded number of cells, and once a
/// rectangle needs more, the bucket gives up, and all of it that is not yet covered counts as seen from then on.
/// That leaves in some of what a crowd hides, which costs a little painting, but never leaves out what shows.
class CoveredArea {
public:
    /// Forgets all rectangles, for a screen of `size` pixels.
    void Reset(Vec2 size);
    void Add(const Rect& rectangle);
    /// Whether adding a rectangle can still change anything: false once every bucket is full or crowded.
    bool TakesMore() const { return open > 0; }
    /// Whether adding a rectangle within the box may still change anything: false once each bucket that the part of
    /// the box on the screen reaches is full or crowded. Until some bucket is crowded it answers yes without looking,
    /// which costs less: a box in full buckets alone is covered already, so its cover is seldom offered.
    bool TakesMore(const Rect& box) const;
    /// Whether the part of the box on the screen is covered; false where that part is empty.
    bool Covers(const Rect& box);
    /// The box around what the rectangles leave uncovered of the part of `box` on the screen; empty where they cover
    /// it all.
    Rect Uncovered(const Rect& box);

private:
    class Bucket {
    public:
        /// The most columns, and the most rows.
        static constexpr int mostCells = 16;
        /// Where each column or row begins or ends; those not in use begin and end beyond all others.
        using Lines = std::array<float, mostCells>;

        void Clear(const Rect& area);
        const Rect& Area() const { return area; }
        bool IsFull() const { return isFull; }
        bool IsCrowded() const { return isCrowded; }
        /// Covers the cells of the part of the rectangle in the bucket, after cutting them along its sides.
        void Add(const Rect& rectangle);
        /// The box around what is uncovered of a box that lies in the bucket, or all of it once the bucket is
        /// crowded; where it is all covered, a box that begins beyond all others and ends before them.
        Rect Uncovered(const Rect& box) const {
            return isFull                                ? Rect{Vec2(far), Vec2(-far)}
                   : isCrowded || !reached.Overlaps(box) ? box
                                                         : UncoveredCells(box);
        }

    private:
        static constexpr float far = std::numeric_limits<float>::infinity();

        Rect UncoveredCells(const Rect& box) const;
        /// Cuts the column or row that a line runs through in two; false when that needs more than there is room for.
        bool CutColumns(float x);
        bool CutRows(float y);

        Rect area{Vec2(0), Vec2(0)};
        bool isFull = false;
        /// Whether a rectangle needed more cells than there is room for.
        bool isCrowded = false;
        /// The box around the rectangles added; none before the first.
        Rect reached{Vec2(far), Vec2(-far)};
        int columns = 1;
        int rows = 1;
        // Columns and rows are kept in the order in which they were made, not in their order on the screen.
        Lines columnStart{};
        Lines columnEnd{};
        Lines rowStart{};
        Lines rowEnd{};
        /// For each column, a bit for each row where the cell is covered. Where there is no such cell, the bit is
        /// set too, so that a full bucket has every bit set.
        std::array<std::uint32_t, mostCells> covered{};
    };

    /// The buckets from `first` up to, but not including, `end` that the box reaches.
    void BucketsOf(const Rect& box, Vec2i& first, Vec2i& end) const;

    Rect screen{Vec2(0), Vec2(0)};
    Vec2i count{0};
    std::vector<Bucket> buckets;
    /// How many buckets are neither full nor crowded, and how many are full.
    int open = 0;
    int full = 0;
    /// Whether some bucket has given up.
    bool isAnyCrowded = false;
};

}
