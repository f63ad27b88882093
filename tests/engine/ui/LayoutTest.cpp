/*
 * Builds small pages from JSON in a headless game and compares the rectangles that layout gives
 * them with sums done by hand. Direct moves, resizes and RebuildNow are read back at once, while
 * screen, camera and sibling changes get a Step first. Sizes are in canvas units; screen points
 * are those units times the canvas scale.
 */
#include "Showroom.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

TEST(UiLayout, AnchorsHoldOnEveryShapeOfScreen) {
    Showroom room(R"(
        {"name": "Corner", "components": {"RectTransform": {"anchor": "TopRight", "position": [-30, -30]}}},
        {"name": "Plain", "active": false, "children": [{"name": "Bar", "components": {"RectTransform":
            {"anchor": "FillBottom", "size": [0, 200], "margins": [60, 0, 120, 0], "position": [0, 30]}}}]})");
    // The scale is the smaller of width / 1920 and height / 1080, so a page fits on narrow and
    // wide screens alike: 1440 by 1080 gives min(0.75, 1) and 2520 by 1080 gives min(1.31, 1).
    const struct {
        Vec2 screen;
        float scale;
    } cases[] = {{{1280, 720}, 2 / 3.f}, {{1440, 1080}, 0.75f}, {{2520, 1080}, 1}, {{3840, 2160}, 2}};
    for (const auto& [screen, scale] : cases) {
        room.game.Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        room.game.Step();
        EXPECT_TRUE(Near(room.At("Corner").Position(), screen - 30 * scale));
        // Plain is inactive, yet its child must still be laid out. Margins run left, top, right,
        // bottom, and the bar reaches from 30 up to 30 + 200.
        const Rect bar = room.RectOf("Plain/Bar").ScreenRect();
        EXPECT_TRUE(Near(bar.min, Vec2(60, 30) * scale));
        EXPECT_TRUE(Near(bar.max, {screen.x - 120 * scale, 230 * scale}));
    }
}

TEST(UiLayout, RectangleAndTransformStayInStepThroughMovesCopiesAndNewParents) {
    Showroom room(R"(
        {"name": "Shelf", "components": {"RectTransform": {"size": [400, 200]}}, "children": [{"name": "Jar",
            "components": {"RectTransform": {"anchor": "FillLeft", "position": [10, 0], "margins": [0, 20, 0, 40]}}}]},
        {"name": "Table", "components": {"RectTransform": {"position": [500, 0], "size": [600, 600]}}})");
    RectTransform& jar = room.RectOf("Shelf/Jar");
    // The shelf's left edge is at -200, and 10 from it is -190. Margins of 40 below and 20 above
    // lift the centre by (40 - 20) / 2 = 10.
    EXPECT_TRUE(Near(jar.Owner().LocalPosition(), {-190, 10}));

    jar.Owner().SetLocalPosition(Vec2(-150, 10));
    EXPECT_TRUE(Near(jar.AnchoredPosition(), {50, 10}));
    // The jar keeps its 50 from the left edge, which moves from -200 to -300, hence -250.
    room.RectOf("Shelf").SetWidth(600);
    EXPECT_TRUE(Near(jar.Owner().LocalPosition(), {-250, 10}));
    EXPECT_TRUE(Near(Duplicate(jar.Owner(), room.At("Shelf"))->LocalPosition(), {-250, 10}));

    const Rect before = jar.ScreenRect();
    // By default a new parent leaves the rectangle where it is on the screen; with
    // Keep::LocalTransform the anchored position is what stays.
    jar.Owner().SetParent(room.At("Table"));
    EXPECT_TRUE(Near(jar.ScreenRect().min, before.min));
    EXPECT_TRUE(Near(jar.ScreenRect().max, before.max));

    const Vec2 anchored = jar.AnchoredPosition();
    jar.Owner().SetParent(room.At("Shelf"), Keep::LocalTransform);
    EXPECT_TRUE(Near(jar.AnchoredPosition(), anchored));
}

// The room has already stepped once without this camera, so the canvas has to pick up one that
// arrives later. 270 is half of the 540 units from centre to top, hence half of orthographicSize;
// on the 720-high screen it is 360 + 270 * 2 / 3 = 540, the point clicked.
TEST(UiLayout, ACanvasBeforeTheCameraFollowsItAndGivesWorldPositions) {
    Showroom room(Widget("Button", "Go", {0, 270}), R"({"renderMode": "Camera", "sortingLayer": "UI"})");
    const Ref<Camera> camera = CreateObject("Camera")->AddComponent<Camera>();
    camera->Owner().SetPosition(Vec2(20, 3));
    room.game.Step();
    EXPECT_TRUE(Near(room.At("Go").Position(), {20, 3 + camera->orthographicSize / 2}));
    EXPECT_TRUE(Near(room.RectOf("Go").ScreenToWorld({640, 360}).value(), {20, 3}));
    room.hands.Click({640, 540});
    EXPECT_EQ(SelectedName(), "Go");
}

TEST(UiLayout, AColumnGrowsWithItsTextAndClosesGaps) {
    Showroom room(
        R"({"name": "List", "components": {"RectTransform": {"size": [320, 0]}, "SizeFitter": {"height": true},
        "VerticalLayoutGroup": {"padding": [10, 10, 10, 10], "spacing": 5, "childWidth": "Fill"}}, "children": [
            {"name": "Note", "components": {"Text": {"text": "Ahoy", "fontSize": 50}, "SizeFitter": {"height": true}}},
            {"name": "A", "components": {"RectTransform": {}}}, {"name": "B", "components": {"RectTransform": {}}}]})");
    constexpr float line = 64;
    RectTransform& list = room.RectOf("List");
    // Padding of 10 + 10, two gaps of 5 and two default rectangles 100 high make 230.
    EXPECT_TRUE(Near(list.Size(), {320, 230 + line}));

    room.Get<Text>("List/Note").SetText("Lighthouse lighthouse");
    Layout::RebuildNow(list.Owner());
    EXPECT_TRUE(Near(room.RectOf("List/Note").Size(), {300, 2 * line}));
    EXPECT_TRUE(Near(list.Size(), {320, 230 + 2 * line}));

    DestroyNow(room.At("List/A"));
    room.game.Step();
    // The destroyed child takes its 100 and one gap of 5 with it: 230 - 105 = 125.
    EXPECT_TRUE(Near(list.Size(), {320, 125 + 2 * line}));
    room.At("List/B").SetSiblingIndex(0);
    room.game.Step();
    // From the list's top left corner to the child's centre: 10 + 300 / 2 across, 10 + 100 / 2
    // down.
    EXPECT_TRUE(Near(room.RectOf("List/B").AnchoredPosition(), {160, -60}));
}

TEST(UiLayout, RowsShareSpareRoomAndGridsWrap) {
    const std::string cells = R"("children": [{"name": "A", "components": {"RectTransform": {}}},
        {"name": "B", "components": {"RectTransform": {}, "LayoutElement": {"flexible": 1}}},
        {"name": "C", "components": {"RectTransform": {}}}])";
    Showroom room(R"({"name": "Row", "components": {"RectTransform": {"size": [600, 200]},
                          "HorizontalLayoutGroup": {"spacing": 10, "alignment": "Bottom"}},)" +
                  cells + R"(},
                     {"name": "Grid", "components": {"RectTransform": {"size": [250, 0]}, "SizeFitter": {"height": true},
                          "GridLayoutGroup": {"cellSize": [120, 80], "spacing": [10, 20]}},)" +
                  cells + "}");
    // The flexible child takes what the others and the gaps leave: 600 - 2 * 100 - 2 * 10 = 380.
    EXPECT_TRUE(Near(room.RectOf("Row/B").Size(), {380, 100}));
    EXPECT_TRUE(Near(room.RectOf("Row/C").AnchoredPosition(), {550, -150}));
    // Two cells and a gap fill the width exactly, 120 + 10 + 120 = 250, and must still count as
    // fitting. The third wraps, which makes 80 + 20 + 80 = 180.
    EXPECT_TRUE(Near(room.RectOf("Grid").Size(), {250, 180}));
    EXPECT_TRUE(Near(room.RectOf("Grid/C").AnchoredPosition(), {60, -140}));
}

}
}
