#include "engine/render/CoveredArea.h"

#include <gtest/gtest.h>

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

}
}
