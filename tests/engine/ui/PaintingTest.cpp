/*
 * Draws pages off screen and reads single pixels back to check what ends up on top and how
 * strongly. Images are white unless given a colour and only the red channel is read, so a value
 * tells either how much of an image came through or which object is in front.
 */
#include "Showroom.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/BitmapImage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// Ends in a comma because another object follows it. With no size given it fills the canvas, so a
// reading of 0 means nothing else was drawn there.
const std::string blackBackdrop = R"({"name": "Back", "components": {"Image": {"color": "#000000"}}},)";

int RedAt(Showroom& room, Vec2 screenPoint) {
    const Bitmap picture = room.game.Capture();
    // Bitmap rows count down from the top while screen points count up from the bottom, so point 0
    // is row height - 1. The point must lie inside the picture.
    return picture.At(static_cast<int>(screenPoint.x), picture.height - 1 - static_cast<int>(screenPoint.y)).r;
}

TEST(UiPainting, FilledImagesShowTheirShare) {
    Showroom room(blackBackdrop + R"({"name": "Gauge", "components": {"RectTransform": {"size": [400, 400]},
        "Image": {"type": "Filled", "sprite": "Art/UI/disc.svg", "fillAmount": 0.4}}})");
    // Points are fractions of the gauge from its bottom left, one on each side of the 0.4 limit.
    // The round fills start at the top and cover 0.4 * 360 = 144 degrees: clockwise, (0.8, 0.3)
    // lies at about 124 and (0.55, 0.2) at about 170.
    const struct {
        FillMethod method;
        Vec2 shown, hidden;
    } cases[] = {{FillMethod::LeftToRight, {0.35f, 0.5f}, {0.45f, 0.5f}},
                 {FillMethod::TopToBottom, {0.5f, 0.65f}, {0.5f, 0.55f}},
                 {FillMethod::Clockwise, {0.8f, 0.3f}, {0.55f, 0.2f}},
                 {FillMethod::CounterClockwise, {0.2f, 0.3f}, {0.6f, 0.8f}}};
    for (const auto& [method, shown, hidden] : cases) {
        room.Get<Image>("Gauge").fillMethod = method;
        EXPECT_EQ(RedAt(room, ScreenPointOf("Gauge", shown)), 255) << EnumName(method);
        EXPECT_EQ(RedAt(room, ScreenPointOf("Gauge", hidden)), 0) << EnumName(method);
    }
}

TEST(UiPainting, GroupsMasksAndCrossFadesCombine) {
    Showroom room(blackBackdrop + R"({"name": "Outer", "components": {"RectTransform": {}, "Mask": {},
        "CanvasGroup": {"alpha": 0.5}}, "children": [{"name": "Inner", "components": {
            "RectTransform": {"size": [400, 400]}, "Image": {}, "CanvasGroup": {"alpha": 0.5}}}]})");
    const Vec2 inside = ScreenPointOf("Inner"), outside = ScreenPointOf("Inner", {0.9f, 0.5f});
    // Nested groups multiply: 255 * 0.5 * 0.5 is about 64. The outside point is 160 units from the
    // centre, beyond the mask's 50, so Inner is neither painted nor hit there.
    EXPECT_NEAR(RedAt(room, inside), 64, 2);
    EXPECT_EQ(RedAt(room, outside), 0);
    EXPECT_EQ(EventSystem::Current().ObjectAt(inside)->Name(), "Inner");
    EXPECT_EQ(EventSystem::Current().ObjectAt(outside)->Name(), "Back");

    room.Get<CanvasGroup>("Outer/Inner").SetIgnoreParentGroups(true);
    EXPECT_NEAR(RedAt(room, inside), 128, 2);
    Time::SetScale(0);
    // The last argument runs the fade on unscaled time, so it is halfway after half a second
    // although the scale is 0.
    room.Get<Image>("Outer/Inner").CrossFadeAlpha(0, 1, true);
    room.game.Run(0.5f);
    EXPECT_NEAR(RedAt(room, inside), 64, 4);
}

TEST(UiPainting, ASpriteCanStandBetweenANestedCanvasAndTheOverlay) {
    Showroom room(R"({"name": "Box", "components": {"Canvas": {"sortingLayer": "UI"}, "Image": {"color": "#400000"}}},
        {"name": "Hud", "components": {"RectTransform": {"size": [30, 30]}, "Image": {"color": "#800000"}}},
        {"name": "Portrait", "components": {"SpriteRenderer": {"sprite": "Art/UI/disc.svg", "sortingLayer": "Portraits"}}})");
    CreateObject("Camera")->AddComponent<Camera>();
    SceneObject& portrait = room.At("Portrait");
    // Moves the sprite out of the canvas into the world with its local numbers unchanged. The
    // reference was taken first because At searches below the root.
    portrait.SetParent(nullptr, Keep::LocalTransform);
    room.game.Step();
    EXPECT_EQ(RedAt(room, {640, 360}), 0x80);
    // The Hud is 30 * 2 / 3 = 20 pixels wide, so this point is past it and shows the disc.
    EXPECT_EQ(RedAt(room, {670, 360}), 0xff);
    EXPECT_EQ(RedAt(room, {900, 360}), 0x40);
}

TEST(UiPainting, AWorldCanvasIsSeenThroughTheCamera) {
    Showroom room(R"({"name": "Tag", "scale": 0.01, "components": {"RectTransform": {}, "Image": {}}})",
                  R"({"renderMode": "World", "sortingLayer": "WorldUI"})");
    const Ref<Camera> camera = CreateObject("Camera")->AddComponent<Camera>();
    room.At("Tag").SetPosition(Vec2(3, 2));
    room.game.Step();
    // The default 100 units at a scale of 0.01 make 1 world unit, so the tag spans 2.5 to 3.5.
    EXPECT_EQ(RedAt(room, camera->WorldToScreenPoint(Vec2(3.4f, 2))), 255);
    EXPECT_EQ(RedAt(room, camera->WorldToScreenPoint(Vec2(3.6f, 2))), 0);
}

TEST(UiPainting, ABitmapImageShowsEachNewFrame) {
    Showroom room(blackBackdrop + R"({"name": "Film", "components": {"BitmapImage": {}}})");
    for (const std::uint8_t red : {200, 90}) {
        room.Get<BitmapImage>("Film").SetBitmap(Bitmap(8, 8, {red, 0, 0, 255}));
        EXPECT_EQ(RedAt(room, {640, 360}), red);
        // The square is as high as the screen, 720 pixels, and so starts at x = 280.
        EXPECT_EQ(RedAt(room, {100, 360}), 0) << "a square film leaves bars";
    }
}

}
}
