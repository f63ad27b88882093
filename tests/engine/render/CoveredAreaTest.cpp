#include "engine/render/CoveredArea.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

TEST(CoveredArea, CoversABoxOnlyWhereRectanglesLeaveNoGapOnTheScreen) {
    struct Case {
        const char* what;
        std::vector<Rect> rectangles;
        Rect box;
        bool isCovered;
    };
    // Tiles of 72 pixels, as a layer shows them, and a box that lies a few pixels lower than a tile of its own.
    const Rect tile{{72, 72}, {144, 144}}, right{{144, 72}, {216, 144}}, below{{72, 144}, {144, 216}};
    const Rect lowered{{72, 83.5f}, {144, 155.5f}};
    const Case cases[] = {
        {"the same place", {tile}, tile, true},
        {"nothing", {}, tile, false},
        {"two halves that share an edge", {{{72, 72}, {108, 144}}, {{108, 72}, {144, 144}}}, tile, true},
        {"a gap between the halves", {{{72, 72}, {107, 144}}, {{108, 72}, {144, 144}}}, tile, false},
        {"sliding between two rows", {tile, below}, lowered, true},
        {"sliding past the last row", {tile, right}, lowered, false},
        {"many pieces of a grid",
         {{{72, 72}, {100, 100}}, {{100, 72}, {144, 100}}, {{72, 100}, {144, 160}}},
         lowered,
         true},
        {"one cut across by another that overlaps it",
         {{{0, 0}, {100, 100}}, {{50, 50}, {150, 150}}},
         {{0, 0}, {100, 100}},
         true},
        {"only the part on the screen counts", {{{0, 0}, {72, 72}}}, {{-30, -30}, {72, 72}}, true},
        {"nothing on the screen is not covered", {tile}, {{-30, -30}, {-10, -10}}, false},
        {"reaching past the far side of the screen", {{{1000, 600}, {1280, 720}}}, {{1100, 650}, {1400, 800}}, true},
    };
    CoveredArea covered;
    for (const Case& test : cases) {
        covered.Reset({1280, 720});
        for (const Rect& rectangle : test.rectangles)
            covered.Add(rectangle);
        EXPECT_EQ(covered.Covers(test.box), test.isCovered) << test.what;
    }
}

/// The box around what the rectangles leave uncovered of the part of a box on a screen of 1280 by 720, found the slow
/// way: the sides of all the rectangles cut the box into cells, and a cell is covered when its centre lies in one.
std::optional<Rect> Uncovered(std::span<const Rect> rectangles, const Rect& whole) {
    const Rect box{glm::max(whole.min, Vec2(0)), glm::min(whole.max, Vec2(1280, 720))};
    std::vector<Rect> near;
    std::ranges::copy_if(rectangles, std::back_inserter(near), [&](const Rect& each) { return each.Overlaps(box); });
    std::vector<float> xs{box.min.x, box.max.x};
    std::vector<float> ys{box.min.y, box.max.y};
    for (const Rect& rectangle : near) {
        for (const float x : {rectangle.min.x, rectangle.max.x})
            if (x > box.min.x && x < box.max.x)
                xs.push_back(x);
        for (const float y : {rectangle.min.y, rectangle.max.y})
            if (y > box.min.y && y < box.max.y)
                ys.push_back(y);
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    std::optional<Rect> uncovered;
    for (std::size_t column = 0; column + 1 < xs.size(); ++column)
        for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
            const Rect cell{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            if (cell.Width() <= 0 || cell.Height() <= 0 ||
                std::ranges::any_of(near, [&](const Rect& each) { return each.Contains(cell.Center()); }))
                continue;
            uncovered = uncovered ? Rect{glm::min(uncovered->min, cell.min), glm::max(uncovered->max, cell.max)} : cell;
        }
    return uncovered;
}

Rect Around(Vec2 corner, Vec2 size) {
    return {corner, corner + size};
}

/// Looks at each box in turn, as the painter does from the last picture to the first, and then adds its cover.
/// Gives how many boxes came out covered.
int CompareWithTheSlowWay(std::span<const std::pair<Rect, std::optional<Rect>>> boxesAndCovers, bool isExact) {
    CoveredArea covered;
    covered.Reset({1280, 720});
    std::vector<Rect> added;
    int coveredBoxes = 0;
    for (const auto& [box, cover] : boxesAndCovers) {
        if (box.max.x <= 0 || box.max.y <= 0 || box.min.x >= 1280 || box.min.y >= 720)
            continue;
        const Rect seen = covered.Uncovered(box);
        const std::optional<Rect> slow = Uncovered(added, box);
        const auto describe = [](const Rect& rectangle) {
            return fmt::format("({}, {}) to ({}, {})", rectangle.min.x, rectangle.min.y, rectangle.max.x,
                               rectangle.max.y);
        };
        if (!slow) {
            coveredBoxes += seen.Width() <= 0 || seen.Height() <= 0 ? 1 : 0;
            if (isExact) {
                EXPECT_TRUE(covered.Covers(box)) << describe(box) << " is hidden";
            }
        } else if (isExact) {
            EXPECT_EQ(describe(seen), describe(*slow)) << "what shows of " << describe(box);
        } else {
            // It may see more than shows, but never less.
            EXPECT_TRUE(seen.min.x <= slow->min.x && seen.min.y <= slow->min.y && seen.max.x >= slow->max.x &&
                        seen.max.y >= slow->max.y)
                << describe(seen) << " leaves out a part of " << describe(*slow) << " that shows";
        }
        if (cover) {
            covered.Add(*cover);
            added.push_back(*cover);
        }
    }
    return coveredBoxes;
}

TEST(CoveredArea, FindsWhatShowsOfTileLayersAndAFewFiguresAsItIs) {
    // Three layers of tiles that lie a fraction of a pixel off the screen's grid, the lowest looked at last, and a
    // few figures whose middles are opaque standing over them.
    std::vector<std::pair<Rect, std::optional<Rect>>> pieces;
    RandomGenerator random(7);
    for (int figure = 0; figure < 12; ++figure) {
        const Rect box = Around({random.Range(0.f, 1200.f), random.Range(0.f, 640.f)}, {random.Range(20.f, 90.f), 80});
        pieces.emplace_back(box, Rect{box.min + Vec2(4, 10), box.max - Vec2(4, 20)});
    }
    // A layer's tiles come in no order along the screen, so that each cuts up what the others already cover.
    constexpr int columns = 19;
    constexpr int rows = 11;
    for (int layer = 0; layer < 3; ++layer)
        for (int tile = 0; tile < columns * rows; ++tile) {
            const int at = tile * 97 % (columns * rows);
            const Rect box = Around(Vec2(-30.5f, -40.25f) + Vec2(at % columns, at / columns) * 72.f, Vec2(72));
            // The top layer is opaque but for a few clear tiles, the middle one only in the tiles' upper halves.
            const bool isClear = at % 7 == 3;
            pieces.emplace_back(box, layer == 0 && !isClear ? std::optional(box)
                                     : layer == 1           ? std::optional(Around(box.min, {72, 36}))
                                                            : std::nullopt);
        }
    EXPECT_GT(CompareWithTheSlowWay(pieces, true), 300) << "the tiles beneath the opaque layer are hidden";
}

TEST(CoveredArea, ACrowdOfOverlappingCoversLeavesOutNothingThatShows) {
    // Two thousand small pictures heaped up with their opaque middles, around two large opaque ones.
    std::vector<std::pair<Rect, std::optional<Rect>>> pieces;
    RandomGenerator random(11);
    for (const Rect& large : {Around({100, 100}, {400, 300}), Around({700, 350}, {500, 300})})
        pieces.emplace_back(large, large);
    for (int picture = 0; picture < 2000; ++picture) {
        const Rect box = Around({random.Range(-20.f, 1280.f), random.Range(-20.f, 720.f)},
                                {random.Range(4.f, 60.f), random.Range(4.f, 60.f)});
        pieces.emplace_back(box,
                            random.Value() < .7f ? std::optional(Rect{box.min + 2.f, box.max - 2.f}) : std::nullopt);
    }
    EXPECT_GT(CompareWithTheSlowWay(pieces, false), 100) << "what lies under the large ones is still left out";
}

}
}
