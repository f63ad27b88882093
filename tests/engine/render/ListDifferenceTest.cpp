/*
 * Draws lists of small squares and checks which parts of the screen are reported as different from
 * the list compared before. Each test leans on that memory: a call to Changes is both a comparison
 * and the starting point for the next call.
 */
#include "engine/render/ListDifference.h"
#include "engine/render/Atlas.h"
#include "engine/render/ChangedArea.h"
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <vector>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

constexpr Vec2 screen{200, 100};

/// Squares of plain colour on a screen with y up, each given by its lower-left corner and its colour.
struct Square {
    Vec2 corner;
    Color color = Color::White();
};

class ListDifferenceTest : public testing::Test {
protected:
    /// The boxes, in the card's pixels with y down, that differ from the squares compared before.
    std::vector<Rect> Changes(const std::vector<Square>& squares) {
        // The squares are given with y up and the boxes come back with y down: on a height of 100,
        // a square from y = 0 to 10 is reported at 90 to 100.
        list.Reset(screen, Mat4(1));
        list.SetScreenTransform();
        for (const Square& square : squares)
            list.AddRect({square.corner, square.corner + 10.f}, square.color);
        // A new area for each call, so that the boxes returned come from this comparison alone.
        ChangedArea area{Vec2i(screen)};
        difference.Compare(list, area);
        return {area.Boxes().begin(), area.Boxes().end()};
    }

    // Must stay above the list, which is constructed with it.
    Atlas atlas;
    DrawList list{atlas};
    ListDifference difference;
};

TEST_F(ListDifferenceTest, MarksWhereSquaresMovedChangedOrCameAndGoesNoFurther) {
    const std::vector<Square> still = {{{0, 0}}, {{50, 0}}, {{100, 50}}};
    ASSERT_EQ(Changes(still).size(), 3) << "the first list is all new";
    EXPECT_EQ(Changes(still), std::vector<Rect>{});

    std::vector<Square> moved = still;
    // The old place, 50 to 60, and the new one, 60 to 70, share a side and so come back as one
    // box.
    moved[1].corner.x = 60;
    EXPECT_EQ(Changes(moved), (std::vector<Rect>{{{50, 90}, {70, 100}}})) << "where it was and where it is";
    moved[1].color = Color(1, 0, 0);
    EXPECT_EQ(Changes(moved), (std::vector<Rect>{{{60, 90}, {70, 100}}}));

    std::vector<Square> more = moved;
    more.insert(more.begin() + 1, {{150, 80}});
    EXPECT_EQ(Changes(more), (std::vector<Rect>{{{150, 10}, {160, 20}}})) << "the squares behind it are unchanged";
    more.erase(more.begin());
    EXPECT_EQ(Changes(more), (std::vector<Rect>{{{0, 90}, {10, 100}}}));
    std::swap(more[0], more[2]);
    EXPECT_EQ(Changes(more).size(), 2) << "an order that changed changes both ends";
}

TEST_F(ListDifferenceTest, TooManyChangesChangeEverything) {
    std::vector<Square> squares;
    // One square more than half the limit: if each counts at its old and its new place, the total
    // passes mostChanges.
    for (int square = 0; square <= ListDifference::mostChanges / 2; ++square)
        squares.push_back({{static_cast<float>(square % 19) * 10, static_cast<float>(square / 19)}});
    Changes(squares);
    for (Square& square : squares)
        square.corner.y += 0.5f;
    EXPECT_EQ(Changes(squares), (std::vector<Rect>{{Vec2(0), screen}}));
}

TEST_F(ListDifferenceTest, LeavesOutOfAnAreaTheShapesThatLieOutsideIt) {
    Changes({{{0, 0}}, {{50, 0}}, {{100, 50}}});
    std::vector<int> kept;
    const Rect nearSecond{{45, 85}, {65, 100}};
    // A square is two triangles of three indices each, so one square gives 6 and all three give
    // 18. The strip from 20 to 40 falls between the first two.
    EXPECT_EQ(difference.IndicesWithin(list, 0, nearSecond, kept).size(), 6);
    EXPECT_EQ(difference.IndicesWithin(list, 0, {Vec2(0), screen}, kept).size(), 18);
    EXPECT_TRUE(difference.IndicesWithin(list, 0, {{20, 0}, {40, 100}}, kept).empty());
}

}
}
