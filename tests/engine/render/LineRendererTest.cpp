/*
 * Draws one tapering, two-coloured line over black and reads its colours and edges.
 */
#include "engine/render/LineRenderer.h"

#include "Studio.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

TEST(LineRenderer, TapersAndChangesColourBetweenTwoPointsOfTheWorld) {
    Studio studio;
    studio.Add("white", {}, Color::Black())->Owner().SetLocalScale(Vec3(10));
    const Ref<LineRenderer> line = CreateObject("Line")->AddComponent<LineRenderer>();
    // Must not shift the line, whose ends are world positions.
    line->Owner().SetPosition(Vec2(50, 50));
    line->sortingOrder = 1;
    line->SetEnds({-4, 0, 3}, {4, 0, -3});
    line->startWidth = 3;
    line->endWidth = 0.5f;
    line->colorGradient.colorKeys = {{Studio::red, 0.25f}, {Studio::blue, 0.75f}};
    // Half the width is about 1.4 at x = -3.5 but only 0.33 at 3.5.
    EXPECT_EQ(studio.ColorsAt({{-3.5f, 1}, {0, 0}, {3.5f, 0}, {3.5f, 1}, {4.5f, 0}}), "R?BKK");

    line->colorGradient.alphaKeys = {{1, 0.25f}, {0, 0.75f}};
    EXPECT_EQ(studio.ColorsAt({{-3.5f, 0}, {3.5f, 0}}), "RK");
}

}
}
