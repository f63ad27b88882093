/*
 * Cuts a draw list into keyed shapes and finds which of them came, went or stayed since the list
 * before. Compare collects the shapes, skips what both lists share at the start and the end, and
 * leaves the middle to MarkEdits. It ends by swapping, so that `last`, `unchanged` and
 * `batchShapes` all describe the list just compared. IndicesWithin and VisitUnchanged read that
 * state, so Compare must come first, and IndicesWithin needs the same list again.
 */
#include "engine/render/ListDifference.h"

#include "engine/render/ChangedArea.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>
#include <ranges>
#include <set>

namespace Brindlecove::Engine {

namespace {

constexpr std::uint64_t hashFactor = 0x9e3779b97f4a7c15;

// The rotation makes the order of words count, not just their values. Shapes are later compared by
// key alone, so whatever affects their look has to be mixed in.
void Mix(std::uint64_t& hash, std::uint32_t word) {
    hash = (std::rotl(hash, 23) ^ word) * hashFactor;
}

void Mix(std::uint64_t& hash, Vec2 point) {
    // The bits are mixed, not the values, so 0 and -0 give different keys.
    Mix(hash, std::bit_cast<std::uint32_t>(point.x));
    Mix(hash, std::bit_cast<std::uint32_t>(point.y));
}

void Mix(std::uint64_t& hash, const DrawList::ScreenVertex& vertex) {
    Mix(hash, vertex.position);
    Mix(hash, vertex.uv);
    const Pixel color = vertex.color;
    Mix(hash, static_cast<std::uint32_t>(color.r | color.g << 8 | color.b << 16 | color.a << 24));
}

std::uint64_t KeyOf(const DrawList::Batch& batch) {
    std::uint64_t key = hashFactor;
    Mix(key, static_cast<std::uint32_t>(batch.page));
    Mix(key, static_cast<std::uint32_t>(batch.blend));
    // With the clip in the key, a shape whose clip moves counts as changed even though its corners
    // stay.
    if (batch.clip) {
        Mix(key, batch.clip->min);
        Mix(key, batch.clip->max);
    }
    return key;
}

/// A clip in screen points, y up, as a box in the card's pixels, y down.
Rect ToCardBox(const Rect& clip, float screenHeight) {
    // On a screen 100 high, a clip from y 10 to 30 becomes a box from 70 to 90.
    return {{clip.min.x, screenHeight - clip.max.y}, {clip.max.x, screenHeight - clip.min.y}};
}

// Its minimum lies above its maximum, so a union with a first point gives just that point.
const Rect emptyBox{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

Rect Union(const Rect& first, const Rect& second) {
    return {glm::min(first.min, second.min), glm::max(first.max, second.max)};
}

Rect Intersection(const Rect& first, const Rect& second) {
    const Vec2 min = glm::max(first.min, second.min);
    // Boxes that do not meet give one without area, never one turned inside out.
    return {min, glm::max(min, glm::min(first.max, second.max))};
}

/// The fewest removals from `before` and insertions from `after` that turn one into the other, by Myers's method:
/// marks them in `space`, or returns false when they are more than `most`.
template <class Space, class Same>
bool MarkEdits(std::size_t before, std::size_t after, int most, const Same& same, Space& space) {
    const int n = static_cast<int>(before);
    const int m = static_cast<int>(after);
    // Each edit changes the length by one, so the difference in length is the least number of
    // edits.
    if (std::abs(n - m) > most)
        return false;
    const int limit = std::min(n + m, most);
    // The furthest reach on each diagonal k = x - y. Before each step the reaches of the last are kept, from -d + 1
    // to d - 1, to walk back along.
    std::vector<int>& reach = space.reach;
    // Diagonals run from -limit to limit, with one to spare on either side. Step 0 reads diagonal
    // 1, whose 0 starts the search at x = 0.
    reach.assign(2 * static_cast<std::size_t>(limit) + 3, 0);
    const auto at = [&](int k) -> int& {
        const int index = k + limit + 1;
        return reach[static_cast<std::size_t>(index)];
    };
    std::vector<int>& history = space.history;
    std::vector<std::size_t>& stepStarts = space.stepStarts;
    history.clear();
    stepStarts.clear();
    int edits = -1;
    for (int d = 0; d <= limit && edits < 0; ++d) {
        // Step d stores 2d - 1 reaches, and step 0 none.
        stepStarts.push_back(history.size());
        if (d > 0)
            history.insert(history.end(), &at(-d + 1), &at(d - 1) + 1);
        // After d edits only diagonals as odd or even as d can be reached. The neighbours
        // therefore still hold the last step's reaches while this step overwrites its own.
        for (int k = -d; k <= d; k += 2) {
            // Coming from k + 1 is an insertion and leaves x alone; coming from k - 1 is a removal
            // and moves x on by one. The further reach wins.
            int x = k == -d || (k != d && at(k - 1) < at(k + 1)) ? at(k + 1) : at(k - 1) + 1;
            int y = x - k;
            // Equal shapes are passed without an edit.
            while (x < n && y < m && same(x, y)) {
                ++x;
                ++y;
            }
            at(k) = x;
            if (x >= n && y >= m) {
                edits = d;
                break;
            }
        }
    }
    if (edits < 0)
        return false;

    std::vector<bool>& removed = space.removed;
    std::vector<bool>& inserted = space.inserted;
    removed.assign(before, false);
    inserted.assign(after, false);
    int x = n;
    int y = m;
    for (int d = edits; d > 0; --d) {
        const auto last = [&](int k) {
            // The step's part begins at diagonal -d + 1: for d = 3, diagonal -2 is at 0 and
            // diagonal 2 at 4.
            return history[stepStarts[static_cast<std::size_t>(d)] + static_cast<std::size_t>(k + d - 1)];
        };
        const int k = x - y;
        const int previousK = k == -d || (k != d && last(k - 1) < last(k + 1)) ? k + 1 : k - 1;
        // This steps back over the equal run to where the edit began, and that position is the
        // index of the shape edited. From A B to B, the one edit leads back to x = 0 and marks A
        // as removed.
        x = last(previousK);
        y = x - previousK;
        if (previousK == k + 1)
            inserted[static_cast<std::size_t>(y)] = true;
        else
            removed[static_cast<std::size_t>(x)] = true;
    }
    return true;
}

}

void ListDifference::Compare(const DrawList& list, ChangedArea& area, float margin) {
    Collect(list);
    // Where all changed, a shape's key cannot tell whether the pixels that it shows stayed.
    unchanged.assign(current.size(), false);
    if (area.IsAll()) {
        std::swap(last, current);
        return;
    }
    // Stops at the end of the shorter list if all before it is equal.
    const auto [lastEnd, currentEnd] = std::ranges::mismatch(last, current, {}, &Shape::key, &Shape::key);
    std::size_t sharedStart = static_cast<std::size_t>(lastEnd - last.begin());
    std::size_t sharedEnd = 0;
    // The shared end must not run into the shared start. From A A to A, the start takes one A and
    // the end none, which leaves one removal.
    while (sharedEnd < last.size() - sharedStart && sharedEnd < current.size() - sharedStart &&
           last[last.size() - 1 - sharedEnd].key == current[current.size() - 1 - sharedEnd].key)
        ++sharedEnd;

    const std::span<const Shape> before(last.data() + sharedStart, last.size() - sharedStart - sharedEnd);
    const std::span<const Shape> after(current.data() + sharedStart, current.size() - sharedStart - sharedEnd);
    const auto same = [&](int x, int y) {
        return before[static_cast<std::size_t>(x)].key == after[static_cast<std::size_t>(y)].key;
    };
    if (MarkEdits(before.size(), after.size(), mostChanges, same, space)) {
        // A shape that moved is both removed and inserted, so its old place and its new one are
        // both marked.
        for (std::size_t i = 0; i < before.size(); ++i)
            if (space.removed[i])
                area.Add(before[i].seen, margin);
        for (std::size_t i = 0; i < after.size(); ++i)
            if (space.inserted[i])
                area.Add(after[i].seen, margin);
        // `inserted` counts from the start of the middle: with sharedStart 3 and two shapes in the
        // middle, shapes 3 and 4 look up 0 and 1.
        for (std::size_t i = 0; i < current.size(); ++i)
            unchanged[i] = i < sharedStart || i >= sharedStart + after.size() || !space.inserted[i - sharedStart];
    } else {
        // MarkEdits gave up, so its marks mean nothing here and `unchanged` stays false
        // throughout.
        area.AddAll();
    }
    std::swap(last, current);
}

std::span<const int> ListDifference::IndicesWithin(const DrawList& list, std::size_t batch, const Rect& area,
                                                   std::vector<int>& kept, Shapes which) const {
    const auto [first, end] = batchShapes[batch];
    const auto taken = [&](std::size_t shape) {
        return last[shape].box.Overlaps(area) &&
               (which == Shapes::All || unchanged[shape] == (which == Shapes::Unchanged));
    };
    const DrawList::Batch& whole = list.Batches()[batch];
    // A batch's shapes cover its indices without gaps, so when all are taken the list's own run
    // serves without copying.
    if (std::ranges::all_of(std::views::iota(first, end), taken))
        return list.Indices().subspan(static_cast<std::size_t>(whole.firstIndex),
                                      static_cast<std::size_t>(whole.indexCount));
    kept.clear();
    for (std::size_t shape = first; shape < end; ++shape)
        if (taken(shape)) {
            const auto own = list.Indices().subspan(static_cast<std::size_t>(last[shape].firstIndex),
                                                    static_cast<std::size_t>(last[shape].indexCount));
            kept.insert(kept.end(), own.begin(), own.end());
        }
    return kept;
}

void ListDifference::VisitUnchanged(const std::function<void(std::uint64_t, const Rect&)>& visit) const {
    // The first of several alike shapes keeps its key and each later one steps on until it finds a
    // free key, so the keys depend on the painting order.
    std::set<std::uint64_t> keys;
    for (std::size_t shape = 0; shape < last.size(); ++shape)
        if (unchanged[shape]) {
            std::uint64_t key = last[shape].key;
            // Alike shapes add up where they overlap, so each one counts.
            while (!keys.insert(key).second)
                key = key * hashFactor + 1;
            visit(key, last[shape].box);
        }
}

void ListDifference::Collect(const DrawList& list) {
    current.clear();
    // SeenAt only moves forward, so each list has to start from its first piece.
    nextPiece = 0;
    batchShapes.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        const std::size_t first = current.size();
        AddShapes(list, batch);
        // A batch without triangles gets an empty range too, which keeps the ranges in step with
        // the batches.
        batchShapes.push_back({first, current.size()});
    }
}

void ListDifference::AddShapes(const DrawList& list, const DrawList::Batch& batch) {
    const Rect screen{Vec2(0), list.ScreenSize()};
    const Rect clip = batch.clip ? Intersection(ToCardBox(*batch.clip, list.ScreenSize().y), screen) : screen;
    const std::uint64_t batchKey = KeyOf(batch);
    const std::span<const int> indices = list.Indices();
    const std::span<const DrawList::Piece> pieces = list.Pieces();
    const DrawList::ScreenVertex* vertices = &list.Vertices()[static_cast<std::size_t>(batch.firstVertex)];
    const std::size_t first = current.size();
    // Being below every index, this makes the batch's first triangle open a shape, so shapes never
    // span two batches.
    int highest = -1;
    for (int triangle = batch.firstIndex; triangle < batch.firstIndex + batch.indexCount; triangle += 3) {
        // Triangles 0 1 2 and 2 1 3 make one shape, and 4 5 6 then starts the next, as 4 is above
        // 3.
        const auto corners = indices.subspan(static_cast<std::size_t>(triangle), 3);
        // A triangle that uses none of the corners so far starts a shape of its own.
        if (std::ranges::min(corners) > highest)
            current.push_back({batchKey, emptyBox, SeenAt(pieces, triangle), triangle});
        Shape& shape = current.back();
        for (const int corner : corners) {
            // The index itself stays out of the key, so a shape that only shifts within the list
            // keeps its key.
            Mix(shape.key, vertices[corner]);
            shape.box = Union(shape.box, {vertices[corner].position, vertices[corner].position});
        }
        shape.indexCount += 3;
        highest = std::max(highest, std::ranges::max(corners));
    }
    for (std::size_t shape = first; shape < current.size(); ++shape) {
        // The box is cut once all its corners are in, and before `seen`, which is cut to it in
        // turn.
        current[shape].box = Intersection(current[shape].box, clip);
        current[shape].seen = Intersection(current[shape].seen, current[shape].box);
    }
}

Rect ListDifference::SeenAt(std::span<const DrawList::Piece> pieces, int index) {
    // Shapes come in the order of their indices, and so do the pieces.
    while (nextPiece < pieces.size() && pieces[nextPiece].firstIndex <= index)
        ++nextPiece;
    // `nextPiece` is one past the piece wanted: with pieces from 0, 6 and 12, index 6 leaves it at
    // 2 and takes piece 1. Before the first piece nothing limits what is seen.
    return nextPiece > 0 ? pieces[nextPiece - 1].seen
                         : Rect{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
}

}
