/*
 * Feeds boxes into a record of what changed on a picture and checks which boxes come out.
 * BoxesAfter builds a fresh area for each expectation, while the second test keeps one area and
 * fills it up to its limit and beyond.
 */
#include "engine/render/ChangedArea.h"

#include <gtest/gtest.h>

#include <vector>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

std::vector<Rect> BoxesAfter(std::initializer_list<Rect> added, float margin = 0) {
    // The 100 by 100 size is what cuts the box from (-5, 90) to (5, 120) down to (0, 90) to (5,
    // 100).
    ChangedArea area({100, 100});
    for (const Rect& box : added)
        area.Add(box, margin);
    return {area.Boxes().begin(), area.Boxes().end()};
}

TEST(ChangedArea, KeepsApartBoxesApartAndJoinsThoseThatOverlapOrMakeOneBox) {
    const Rect left{{10, 10}, {20, 20}}, right{{60, 10}, {70, 20}};
    EXPECT_EQ(BoxesAfter({left, right}), (std::vector<Rect>{left, right}));
    EXPECT_EQ(BoxesAfter({left, {{20, 10}, {30, 20}}, right}), (std::vector<Rect>{{{10, 10}, {30, 20}}, right}))
        << "boxes that touch along a whole side become one";
    const Rect step{{20, 20}, {30, 30}};
    EXPECT_EQ(BoxesAfter({left, step}), (std::vector<Rect>{left, step}))
        << "boxes that touch at a corner, as along a slanting shore, stay apart";
    EXPECT_EQ(BoxesAfter({left, right, {{15, 15}, {65, 16}}}), (std::vector<Rect>{{{10, 10}, {70, 20}}}))
        << "a box that reaches two joins all three";
    // 10.2 less the margin of 1 is 9.2, rounded down to 9; 19.1 plus 1 is 20.1, rounded up to 21.
    EXPECT_EQ(BoxesAfter({{{10.2f, 10.7f}, {19.1f, 19.9f}}}, 1), (std::vector<Rect>{{{9, 9}, {21, 21}}}))
        << "whole pixels, widened";
    EXPECT_EQ(BoxesAfter({{{-5, 90}, {5, 120}}, {{40, 40}, {40, 60}}}), (std::vector<Rect>{{{0, 90}, {5, 100}}}))
        << "cut to the picture, and nothing for an empty box";
}

TEST(ChangedArea, JoinsTheCheapestPairWhenThereAreTooManyAndTakesAllWhenMostHasChanged) {
    ChangedArea area({1000, 1000});
    static_assert(ChangedArea::mostBoxes * 60 <= 1000);
    for (int box = 0; box < ChangedArea::mostBoxes; ++box)
        area.Add({{box * 60.f, 0}, {box * 60.f + 10, 10}});
    // This lies 10 below box number 5, which spans 300 to 310, while the row's own boxes are 50
    // apart.
    area.Add({{302, 20}, {308, 26}});
    ASSERT_EQ(area.Boxes().size(), ChangedArea::mostBoxes);
    EXPECT_EQ(area.Boxes().back(), (Rect{{300, 0}, {310, 26}})) << "the new box joins its near neighbour";
    EXPECT_FALSE(area.IsAll());

    // 80 percent of the picture.
    area.Add({{0, 100}, {1000, 900}});
    EXPECT_TRUE(area.IsAll());
    EXPECT_EQ(area.Boxes().size(), 1);
    EXPECT_EQ(area.Boxes()[0], (Rect{{0, 0}, {1000, 1000}}));
}

}
}
