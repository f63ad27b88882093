/*
 * Checks the drawing of sprites from the SVG file to the colours on screen, and the parts beneath
 * it: draw order, draw lists, the atlas that holds the pictures, and the rasteriser. The drawing
 * tests set up a small scene, and ColorsAt paints it and gives one letter for each point, K being
 * the black of an empty screen. The atlas tests play the part of the frame loop themselves:
 * BeginFrame, then questions for pictures, then RasteriseWaiting, which is when the pixels of a
 * sprite come to be.
 */
#include "engine/render/Atlas.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Svg.h"

#include "Studio.h"

#include <SDL_rect.h>

#include <array>
#include <cmath>
#include <map>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// The file sets two traps: a root element inside a comment, and a stroke-width that ends in the
// name of the attribute sought.
TEST(Sprite, ReadsItsMeasurementsFromTheRootElement) {
    Studio studio(Studio::Files{{"Test/post.svg", R"(<?xml version="1.0"?><!-- <svg width="1"> -->
        <svg stroke-width="9" width = '100px' height="200" data-ppu="50" data-pivot="25 200" data-border="1 2 3 4"/>)"}});
    const Ref<SpriteRenderer> post = studio.Add("post", {10, 0});

    EXPECT_EQ(post->sprite->Border().bottom, 4);
    // At 50 pixels a unit the picture is 2 by 4 units. The pivot at pixel (25, 200) lies half a
    // unit from the left and on the bottom edge, so around x = 10 it spans 9.5 to 11.5.
    EXPECT_EQ(post->Bounds(), (Rect{{9.5f, 0}, {11.5f, 4}}));
    post->flipX = true;
    EXPECT_EQ(post->Bounds(), (Rect{{8.5f, 0}, {10.5f, 4}}));
    // The negative scale undoes the flip and doubles the size: half a unit to the left becomes 1,
    // and one and a half to the right become 3.
    post->Owner().SetLocalScale(Vec3(-2, 1, 0));
    EXPECT_EQ(post->Bounds(), (Rect{{9, 0}, {13, 4}}));
}

TEST(Sprite, ABrokenPictureIsNamedAndDrawsNothingWrong) {
    // Each picture has one fault, paired with words its error must contain. In the last, the first
    // and third borders add up to 12 on a picture only 10 wide and high.
    const std::pair<const char*, const char*> cases[] = {
        {"not a picture", "a width and a height"},
        {R"(<svg width="100%" height="10"/>)", "a width and a height"},
        {R"(<svg width="10" height="10" data-ppu="0"/>)", "data-ppu"},
        {R"(<svg width="10" height="10" data-pivot="5"/>)", "2 numbers"},
        {R"(<svg width="10" height="10" data-border="6 0 6 0"/>)", "data-border"},
    };
    for (const auto& [svg, fault] : cases) {
        Studio studio(Studio::Files{{"Test/broken.svg", svg}});
        studio.Add("broken");
        GetSystem<RenderSystem>().BuildFrame();
        // Exactly one error for each fault, although the sprite is both added and built into a
        // frame.
        EXPECT_EQ(studio.TakeErrors(fault), 1) << svg;
        studio.TakeErrors("Test/broken.svg");
    }
}

TEST(SpriteRenderer, FollowsFlipsAndTheWholeTransform) {
    Studio studio;
    const Ref<SpriteRenderer> card = studio.Add("quarters");
    // One point in each quarter, from the top left along the rows, and a fifth near the right edge
    // that tells whether the card still has its full width.
    const auto quarters = [&] {
        return studio.ColorsAt({{-.3f, .3f}, {.3f, .3f}, {-.3f, -.3f}, {.3f, -.3f}, {.8f, .3f}});
    };

    EXPECT_EQ(quarters(), "RGBYG");
    card->flipY = true;
    EXPECT_EQ(quarters(), "BYRGY");
    card->flipY = false;
    card->Owner().SetLocalAngle(90);
    // A quarter turn against the clock: the green of the top right comes to the top left, and the
    // yellow below it to the top right.
    EXPECT_EQ(quarters(), "GYRBY");
    // The cosine of 120 degrees is -0.5, so the card is mirrored and reaches only to x = 0.5,
    // which leaves the point at 0.8 black. The scale of 0 along z set next must not make it
    // vanish.
    card->Owner().SetLocalEulerAngles({0, 120, 0});
    card->Owner().SetLocalScale(Vec3(1, 1, 0));
    EXPECT_EQ(quarters(), "GRYBK") << "turned past edge-on: mirrored and half as wide";
    card->SetEnabled(false);
    EXPECT_EQ(quarters(), "KKKKK");
}

TEST(SpriteRenderer, SlicesAndTiles) {
    Studio studio(Studio::Files{{"Test/frame.svg", R"(<svg width="150" height="150" data-border="50 50 50 50">
        <rect width="150" height="150" fill="#f00"/><rect x="40" y="40" width="70" height="70" fill="#00f"/></svg>)"}});
    const Ref<SpriteRenderer> panel = studio.Add("frame");
    panel->size = {9, 4};
    panel->drawMode = SpriteDrawMode::Sliced;
    // The panel spans -4.5 to 4.5. Its border of 50 pixels keeps its size of half a unit, with 40
    // of those pixels red, so red ends at -4.1. Were the picture stretched as a whole, -3.9 would
    // still be red.
    EXPECT_EQ(studio.ColorsAt({{-4.7f, 0}, {-4.3f, 0}, {-3.9f, 0}, {0, 1.4f}, {0, 1.8f}}), "KRBBR");

    panel->sprite = Content::Load<Sprite>("Test/quarters.svg");
    panel->drawMode = SpriteDrawMode::Tiled;
    // Tiles of 2 units start at the lower left, at (-4.5, -2). The last column starts at 3.5 and
    // is cut off at 4.5, so 4.3 shows its left half and 4.7 shows nothing.
    EXPECT_EQ(studio.ColorsAt({{-4, -1.5f}, {-3, -1.5f}, {-2, 1.5f}, {4.3f, 1.5f}, {4.7f, 1.5f}}), "BYRRK");
}

TEST(SpriteRenderer, LeavesNoDarkFringe) {
    Studio studio(Studio::Files{
        {"Test/gem.svg",
         R"(<svg width="90" height="70"><path d="M45 3L80 35L45 66L9 35zM2 2h9v9H2z" fill="#fff"/></svg>)"}});
    studio.camera->backgroundColor = Color::White();
    // The scales and the odd offsets put the slanting edges at many places between pixels, where
    // colour from clear pixels would mix in.
    for (const float scale : {1.f, 2.3f, 7.f, 90.f})
        studio.Add("gem", {scale / 30, 0.013f})->Owner().SetLocalScale(Vec3(scale));

    // White on white must stay white, so a darker pixel anywhere is a fringe. With no colour in
    // the scene, the red channel alone tells.
    EXPECT_GE(std::ranges::min(studio.Capture().pixels, {}, &Pixel::r).r, 250);
}

TEST(DrawOrder, GoesByLayerThenOrderThenHeight) {
    Studio studio;
    // Both squares are 2 units wide and cover the origin. With equal layer and order, the one that
    // stands lower is painted later and shows.
    const Ref<SpriteRenderer> low = studio.Add("white", {0, -.2f}, Studio::red);
    const Ref<SpriteRenderer> high = studio.Add("white", {0, .2f}, Studio::green);
    EXPECT_EQ(studio.ColorsAt({{0, 0}}), "R");
    high->sortingOrder = 1;
    EXPECT_EQ(studio.ColorsAt({{0, 0}}), "G");
    low->sortingLayer = SortingLayer::Named("Effects");
    EXPECT_EQ(studio.ColorsAt({{0, 0}}), "R");
}

TEST(DrawOrder, AGroupSortsAsOne) {
    Studio studio;
    const Ref<SceneObject> body = studio.Add("white", {0, .2f}, Studio::red)->Owner();
    const Ref<SortingGroup> group = body->AddComponent<SortingGroup>();
    const Ref<SceneObject> arm = CreateObject("Arm", body);
    // The order of 50 lifts the arm above the body within the body's group only, and the -99 of
    // the arm's picture counts only within the arm.
    arm->AddComponent<SortingGroup>()->sortingOrder = 50;
    studio.Add("white", {1, .2f}, Studio::green, arm)->sortingOrder = -99;
    studio.Add("white", {0, -1}, Studio::blue);

    // At (0.5, -0.5) all three overlap. The blue one stands lower than the body's group, so it
    // covers the body and the arm alike.
    EXPECT_EQ(studio.ColorsAt({{-.5f, .5f}, {.5f, .5f}, {.5f, -.5f}}), "RGB");
    // Without the body's group the arm's order of 50 counts against the whole scene, and green
    // comes out above blue.
    group->SetEnabled(false);
    EXPECT_EQ(studio.ColorsAt({{-.5f, -.5f}, {.5f, -.5f}}), "BG");
}

TEST(DrawOrder, ComparesOrdersAndHeightsOfEitherSignAndBreaksTiesByAge) {
    Studio studio;
    struct Case {
        char name;
        int order;
        float y;
    };
    // In the order in which they are made. A position that is not a number counts as 0.
    const Case cases[] = {{'a', 1, 0},     {'b', 1, 5},      {'c', -2, 0},
                          {'d', 1, -3},    {'e', 1, 0},      {'f', 0, std::nanf("")},
                          {'g', 0, 1e30f}, {'h', 0, -1e-30f}};
    std::map<const Renderer*, char> names;
    for (const auto& [name, order, y] : cases) {
        const Ref<SpriteRenderer> renderer = studio.Add("white");
        renderer->Owner().SetPosition(Vec3(0, y, 0));
        renderer->sortingOrder = order;
        names[renderer.Get()] = name;
    }

    std::string painted;
    DrawOrder order;
    for (const DrawOrder::Step& step : order.Sort(GetSystem<RenderSystem>().renderers, {}))
        painted += names[step.renderer];
    // Order -2 gives c. Order 0 gives g at 1e30, then f, taken as 0, then h just below 0. Order 1
    // gives b at 5, then a and e at the same height with the older first, then d at -3.
    EXPECT_EQ(painted, "cgfhbaed") << "by order, then from the top down, then the older first";
}

TEST(Material, IsSharedUntilARendererTakesItsOwn) {
    Studio studio(
        Studio::Files{{"Test/Glow.json", R"({"type": "Material", "color": "#00ff00", "blend": "Additive"})"}});
    studio.camera->backgroundColor = Studio::red;
    const Ref<Material> shared = Content::Load<Material>("Test/Glow");
    const Ref<SpriteRenderer> left = studio.Add("white", {-2, 0});
    // Both renderers are given the very same material. Added to the red background, its green
    // makes yellow.
    left->material = studio.Add("white", {2, 0})->material = shared;
    EXPECT_EQ(studio.ColorsAt({{-2, 0}, {2, 0}}), "YY");

    // The first call gives the left renderer a material of its own and the second must return that
    // same one. It has to happen before the shared material changes, or the left picture would
    // vanish too.
    EXPECT_EQ(left->OwnMaterial(), left->OwnMaterial());
    shared->color.a = 0;
    EXPECT_EQ(studio.ColorsAt({{-2, 0}, {2, 0}}), "YR");
}

TEST(Camera, ConvertsBetweenWorldScreenAndViewport) {
    Studio studio;
    Camera& camera = *studio.camera;
    camera.Owner().SetPosition(Vec3(10, 20, -10));
    studio.Resize(1000, 500);

    // The camera sees 10 units in height, so 500 pixels make 50 pixels a unit, and a width of 1000
    // shows 20 units.
    EXPECT_EQ(camera.View(), (Rect{{0, 15}, {20, 25}}));
    // From the view's corner at (0, 15), the point is 12 units along and 9 up, which at 50 pixels
    // each makes (600, 450). The third value is the distance from the camera, which stands at z =
    // -10.
    EXPECT_EQ(camera.WorldToScreenPoint(Vec3(12, 24, 0)), Vec3(600, 450, 10));
    EXPECT_EQ(camera.ScreenToWorldPoint(Vec3(600, 450, 0)), Vec3(12, 24, -10));
    EXPECT_EQ(camera.WorldToViewportPoint({20, 15, 0}), Vec3(1, 0, 10));
    EXPECT_EQ(camera.ViewportToWorldPoint({0, 1, 10}), Vec3(0, 25, 0));
}

/// Shows a live bitmap in screen pixels, through two clip rectangles.
class ClippedOverlay : public Renderer {
public:
    bool IsOverlay() const override { return true; }
    void Draw(DrawList& list) override {
        list.SetScreenTransform();
        // Clips narrow each other: the two together leave x from 100 to 200 and y from 0 to 100
        // for the picture.
        list.PushClip({{0, 0}, {200, 100}});
        list.PushClip({{100, 0}, {320, 200}});
        list.AddPicture(list.PictureOf(bitmap), {{0, 0}, {320, 200}}, Color::White());
        // After this the first clip alone holds, so the blue bar is cut at a height of 100 but may
        // start at x = 0.
        list.PopClip();
        list.AddRect({{0, 0}, {50, 200}}, Studio::blue);
        list.PopClip();
    }

    LiveBitmap bitmap;
};

TEST(DrawList, ClipsAnOverlayAndFollowsALiveBitmap) {
    Studio studio;
    const Ref<SpriteRenderer> backdrop = studio.Add("white");
    backdrop->Owner().SetLocalScale(Vec3(10));
    backdrop->sortingLayer = SortingLayer::Named("Overlay");
    const Ref<ClippedOverlay> overlay = CreateObject("Overlay")->AddComponent<ClippedOverlay>();
    // At 20 pixels a unit, with the view from (-8, -5), the point (0, -2) is pixel (160, 60), the
    // only one inside both clips. The point (-7, -2) is (20, 60), on the blue bar.
    const auto colors = [&] { return studio.ColorsAt({{-7, -2}, {-7, 2}, {-4, -2}, {0, -2}, {0, 2}, {4, -2}}); };

    // A live bitmap that has not been set yet draws nothing.
    EXPECT_EQ(colors(), "BWWWWW");
    overlay->bitmap.Set(Bitmap(4, 4, {255, 0, 0, 255}));
    EXPECT_EQ(colors(), "BWWRWW");
    overlay->bitmap.Set(Bitmap(4, 4, {0, 255, 0, 255}));
    EXPECT_EQ(colors(), "BWWGWW");
    // The new bitmap has another size too, so new pixels in the old place would not be enough.
    overlay->bitmap.Set(Bitmap(9, 2, {255, 255, 0, 255}));
    EXPECT_EQ(colors(), "BWWYWW");
}

TEST(DrawList, ShowsWhatLiesBeneathATranslucentTintAndEveryClearPixel) {
    // A page that held only opaque pixels gets clear ones, and a live bitmap turns clear.
    Studio studio(Studio::Files{
        {"Test/gem.svg", R"(<svg width="90" height="70"><path d="M45 3L80 35L45 66L9 35z" fill="#fff"/></svg>)"}});
    const Ref<SpriteRenderer> backdrop = studio.Add("white", {}, Studio::blue);
    backdrop->Owner().SetLocalScale(Vec3(10));
    const Ref<SpriteRenderer> card = studio.Add("white", {}, Studio::red);
    card->sortingOrder = 1;
    const Ref<ClippedOverlay> overlay = CreateObject("Overlay")->AddComponent<ClippedOverlay>();
    overlay->bitmap.Set(Bitmap(4, 4, {0, 255, 0, 255}));
    // The points are the card, the middle of the gem, a clear corner of the gem's box, and the
    // live bitmap.
    const auto colors = [&] { return studio.ColorsAt({{0, 0}, {3, 0}, {3.4f, -.3f}, {0, -2}}); };

    EXPECT_EQ(colors(), "RBBG");
    studio.Add("gem", {3, 0})->sortingOrder = 2;
    overlay->bitmap.Set(Bitmap(4, 4, {0, 255, 0, 0}));
    // The gem's clear corner and the bitmap, now with an alpha of 0, must both let the blue
    // backdrop through. If they were still drawn as opaque, their own pixels would stand there.
    EXPECT_EQ(colors(), "RWBB");
    card->color = Color(1, 0, 0, .5f);
    EXPECT_EQ(colors(), "?WBB");
}

TEST(DrawList, LeavesOutOnlyWhatOpaquePicturesAfterItHideWholly) {
    Studio studio;
    const Ref<SpriteRenderer> beneath = studio.Add("white", {}, Studio::green);
    std::vector<Ref<SpriteRenderer>> above;
    for (const float x : {-1.f, 1.f}) {
        above.push_back(studio.Add("white", {x, 0}, Studio::red));
        above.back()->sortingOrder = 1;
    }
    const auto paint = [&](std::initializer_list<Vec2> points) {
        // Each picture is two triangles with six indices. The count is taken before ColorsAt
        // paints, so it shows what was known from the frames painted earlier.
        const std::size_t pictures = GetSystem<RenderSystem>().BuildFrame().lit.Indices().size() / 6;
        return studio.ColorsAt(points) + " " + std::to_string(pictures);
    };

    // A picture counts as clear until it has been rasterised.
    EXPECT_EQ(paint({{-.5f, 0}, {.5f, 0}}), "RR 3");
    // The red squares span -2 to 0 and 0 to 2, and meet in the middle of the green one, which
    // spans -1 to 1. Neither hides it alone.
    EXPECT_EQ(paint({{-.5f, 0}, {.5f, 0}}), "RR 2") << "the two halves hide it";
    beneath->Owner().SetPosition({0, .5f});
    EXPECT_EQ(paint({{0, 1.3f}, {0, .5f}}), "GR 3") << "it reaches out above them";
    beneath->Owner().SetPosition(Vec2(0));
    above[1]->color = Color(1, 0, 0, .5f);
    EXPECT_EQ(paint({{-.5f, 0}, {.5f, 0}}), "R? 3") << "it shows through a translucent tint";
    above[1]->color = Studio::red;
    // Shrunk around x = 1, the square now starts at 0.01, which is a fifth of a pixel at 20 pixels
    // a unit.
    above[1]->Owner().SetLocalScale(Vec3(.99f, 1, 1));
    EXPECT_EQ(paint({{-.5f, 0}, {.5f, 0}}), "RR 3") << "a gap of a fraction of a pixel";
}

TEST(DrawList, ChangesBeneathTheOpaquePartOfAPictureAfterItCannotBeSeen) {
    // Red above, clear below: the picture covers the upper half of the white one beneath it.
    Studio studio(Studio::Files{{"Test/awning.svg", R"(<svg width="200" height="200" viewBox="0 0 200 200">
        <path d="M0 0h200v100H0z" fill="#f00"/></svg>)"}});
    const Ref<SpriteRenderer> beneath = studio.Add("white", {}, Studio::green);
    studio.Add("awning")->sortingOrder = 1;
    // Painting once rasterises the pictures, without which the awning's opaque half would not be
    // known in the next frame.
    studio.Capture();

    const Frame& frame = GetSystem<RenderSystem>().BuildFrame();
    ASSERT_EQ(frame.lit.Pieces().size(), 2u);
    // The first piece is the green square, painted before the awning. Its box is in pixels with y
    // down, so the part still seen begins about halfway and ends at the bottom.
    const DrawList::Piece& piece = frame.lit.Pieces()[0];
    EXPECT_EQ(piece.seen.max, piece.box.max);
    EXPECT_EQ(piece.seen.min.x, piece.box.min.x);
    // The box is 40 pixels high, so the seen part must start between 18 and 20 pixels down.
    EXPECT_GT(piece.seen.min.y, piece.box.min.y + piece.box.Height() * .45f) << "only the lower half is seen";
    EXPECT_LT(piece.seen.min.y, piece.box.min.y + piece.box.Height() * .5f) << "with a pixel to spare at the edge";
    EXPECT_EQ(studio.ColorsAt({{0, .5f}, {0, -.5f}}), "RG");
    beneath->Owner().SetPosition({0, .2f});
    // Moved up by 0.2, the square ends at -0.8, and -0.9 must turn black. A change to a partly
    // hidden picture still has to repaint the part that shows.
    EXPECT_EQ(studio.ColorsAt({{0, .5f}, {0, -.5f}, {0, -.9f}}), "RGK");
}

TEST(Bitmap, FindsItsLargestOpaqueRectangle) {
    // Pixels marked with a dot get an alpha of 128, which does not count as opaque. With none
    // opaque the answer is an empty box at the origin, and in the cross, where row and column both
    // have three pixels, the row is expected.
    const std::pair<std::vector<std::string>, Rect> cases[] = {
        {{"##", "##"}, {{0, 0}, {2, 2}}},
        {{"..", ".."}, {{0, 0}, {0, 0}}},
        {{"#..", "###", "###", "..#"}, {{0, 1}, {3, 3}}},
        {{".#.", "###", ".#."}, {{0, 1}, {3, 2}}},
    };
    for (const auto& [rows, expected] : cases) {
        Bitmap bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (int row = 0; row < bitmap.height; ++row)
            for (int column = 0; column < bitmap.width; ++column)
                bitmap.At(column, row).a =
                    rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#' ? 255 : 128;
        EXPECT_EQ(bitmap.LargestOpaqueRect(), expected) << rows[0];
    }
}

/// A live bitmap drawn in the world, beneath all else.
class LiveBackdrop : public Renderer {
public:
    void Draw(DrawList& list) override { list.AddPicture(list.PictureOf(bitmap), {{-5, -5}, {5, 5}}, Color::White()); }

    LiveBitmap bitmap;
};

TEST(DrawList, AnUnmovingBackdropFollowsItsPixelsAndWhatMovesBeforeIt) {
    Studio studio;
    const Ref<LiveBackdrop> backdrop = CreateObject("Backdrop")->AddComponent<LiveBackdrop>();
    backdrop->sortingOrder = -1;
    const Ref<SpriteRenderer> card = studio.Add("white", {}, Studio::green);
    const auto colors = [&] { return studio.ColorsAt({{0, 0}, {3, 0}}); };
    backdrop->bitmap.Set(Bitmap(4, 4, {255, 0, 0, 255}));

    for (const std::string expected : {"GR", "GR", "GR"})
        EXPECT_EQ(colors(), expected);
    // Pixels and card change between the same two frames, after several frames in which nothing
    // did. The very next frame must show both changes.
    backdrop->bitmap.Set(Bitmap(4, 4, {0, 0, 255, 255}));
    card->Owner().SetPosition({3, 0});
    for (const std::string expected : {"BG", "BG"})
        EXPECT_EQ(colors(), expected);
}

/// Pictures of its own in red, green and blue by turns, all drawn in the middle but the first, at x = -2, and the
/// last, at x = 2.
class Patchwork : public Renderer {
public:
    void Draw(DrawList& list) override {
        static constexpr Pixel colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
        for (int index = 0; index < count; ++index) {
            // The key pairs this component's own source with the index, so pictures of two sources
            // cannot be taken for each other.
            const Picture picture = list.PictureOf({source, static_cast<std::uint64_t>(index)},
                                                   [&] { return Bitmap(96, 96, colors[index % 3]); });
            // With a count of 1 the picture is both first and last. The first wins, so it stands
            // at -2 and the place at 2 stays black.
            const float x = index == 0 ? -2.f : index == count - 1 ? 2.f : 0.f;
            list.AddPicture(picture, {{x - .5f, -.5f}, {x + .5f, .5f}}, Color::White());
        }
    }

    int count = 1;
    std::uint64_t source = NewPictureSourceId();
};

TEST(DrawList, PicturesKeepTheirPixelsWhileTheirPageGrows) {
    Studio studio;
    const Ref<Patchwork> patchwork = CreateObject("Patchwork")->AddComponent<Patchwork>();
    EXPECT_EQ(studio.ColorsAt({{-2, 0}, {2, 0}}), "RK");
    // A page begins with too few rows for even a dozen such pictures.
    for (const auto& [count, expected] : {std::pair{26, "RG"}, {60, "RB"}}) {
        // The last index is 25 and then 59, which leave 1 and 2 when divided by 3: green, then
        // blue. The red one at -2 comes from before the growth and must keep its pixels.
        patchwork->count = count;
        EXPECT_EQ(studio.ColorsAt({{-2, 0}, {2, 0}}), expected) << count;
    }
}

TEST(Atlas, AZoomNeedsFewBitmapsAndNoneIsTooCoarse) {
    Studio studio;
    const Sprite& sprite = *Content::Load<Sprite>("Test/white.svg");
    Atlas atlas;
    std::set<int> widths;
    // About 150 scales over a fourfold range, each in a frame of its own. At most five widths may
    // serve them all, and each may fall short of the 200 pixels times the scale by no more than 2
    // percent.
    for (float scale = 0.5f; scale < 2; scale += 0.01f) {
        atlas.BeginFrame();
        const int width = atlas.PictureOf(sprite, scale).width;
        EXPECT_GE(width, 200 * scale * 0.98f);
        widths.insert(width);
    }
    EXPECT_LE(widths.size(), 5u);
}

TEST(Atlas, ABitmapTooLargeToShareAPageGetsOneOfItsOwn) {
    Atlas atlas;
    const std::pair<Vec2i, bool> cases[] = {
        {{300, 300}, true}, {{600, 100}, false}, {{2000, 30}, false}, {{20, 20}, true}};
    for (const auto& [size, isShared] : cases) {
        // The width serves as the key, which works because the four widths differ.
        const Picture picture = atlas.Add({1, static_cast<std::uint64_t>(size.x)}, Bitmap(size.x, size.y));
        const Atlas::Page& page = atlas.Pages().at(picture.page);
        EXPECT_EQ(page.isShared, isShared) << size.x;
        // A frame of one pixel on each side makes a page of its own 2 larger than the bitmap.
        EXPECT_EQ(page.size, isShared ? Vec2i(Atlas::sharedPageSize) : size + 2) << size.x;
        // The size may be negative along an axis, so the two corners are sorted before the test.
        // Because of the frame, the picture must stay strictly inside the page.
        const Vec2 far = picture.uvOrigin + picture.uvSize;
        EXPECT_TRUE(glm::all(glm::greaterThan(glm::min(picture.uvOrigin, far), Vec2(0)))) << size.x;
        EXPECT_TRUE(glm::all(glm::lessThan(glm::max(picture.uvOrigin, far), Vec2(1)))) << size.x;
    }
    EXPECT_EQ(atlas.Pages().size(), 3u) << "the small ones share a page";
}

TEST(Atlas, PacksMixedSizesTightlyAndGrowsASharedPageByPowersOfTwo) {
    Atlas atlas;
    std::map<int, std::vector<SDL_Rect>> placed;
    std::int64_t area = 0;
    std::uint32_t seed = 7;
    // Gives the same sizes on every run, from 3 to most + 2. The seed wraps around as an unsigned
    // number, and the shift leaves 24 bits, so the int is never negative.
    const auto next = [&](int most) { return static_cast<int>((seed = seed * 1664525 + 1013904223) >> 8) % most + 3; };
    // Ends with the picture that opens the second page.
    for (std::uint64_t key = 0; atlas.Pages().size() < 2; ++key) {
        const Vec2i size = key % 5 == 0 ? Vec2i(next(300), next(200)) : Vec2i(next(90), next(60));
        const Picture picture = atlas.Add({1, key}, Bitmap(size.x, size.y));
        const Atlas::Page& page = atlas.Pages().at(picture.page);
        ASSERT_TRUE(page.isShared);
        ASSERT_EQ(page.rows & (page.rows - 1), 0) << "a power of two";
        // With its frame, and the page's rows from the top.
        const Vec2 corner = Vec2(picture.uvOrigin.x, picture.uvOrigin.y + picture.uvSize.y) * Vec2(page.size) - 1.f;
        // Widened by 2 each way, so that the frames must not overlap either. Boxes that only share
        // an edge do not intersect.
        const SDL_Rect box{int(std::lround(corner.x)), int(std::lround(corner.y)), size.x + 2, size.y + 2};
        EXPECT_GE(std::min(box.x, box.y), 0) << key;
        EXPECT_LE(box.x + box.w, page.size.x) << key;
        EXPECT_LE(box.y + box.h, page.rows) << key;
        for (const SDL_Rect& other : placed[picture.page])
            ASSERT_FALSE(SDL_HasIntersection(&box, &other)) << key;
        placed[picture.page].push_back(box);
        // The picture that opened the second page is left out, so the sum is what the first page
        // holds.
        if (atlas.Pages().size() == 1)
            area += std::int64_t{box.w} * box.h;
    }
    EXPECT_GT(area, Atlas::sharedPageSize * Atlas::sharedPageSize * 8 / 10) << "filled before a second page opens";
    // A shared page counts by the rows it has so far, not by its full height: the first is full,
    // the second has only begun.
    EXPECT_EQ(atlas.PixelCount(),
              Atlas::sharedPageSize * (Atlas::sharedPageSize + atlas.Pages().rbegin()->second.rows));
    EXPECT_LT(atlas.Pages().rbegin()->second.rows, Atlas::sharedPageSize) << "the new page holds little yet";
}

TEST(Atlas, ALargeSpriteIsRasterisedInPartsThatFillItsPlace) {
    Studio studio;
    const Sprite& sprite = *Content::Load<Sprite>("Test/white.svg");
    Atlas atlas;
    atlas.BeginFrame();
    // Only books a place: the page is there, but it gets its pixels in RasteriseWaiting.
    const Picture picture = atlas.PictureOf(sprite, 3);
    EXPECT_TRUE(atlas.Pages().at(picture.page).uploads.empty()) << "nothing is rasterised while the frame is drawn";
    atlas.RasteriseWaiting();

    const auto& uploads = atlas.Pages().at(picture.page).uploads;
    ASSERT_EQ(uploads.size(), 1u);
    const Bitmap& bitmap = uploads[0].bitmap;
    EXPECT_TRUE(uploads[0].needsFrame) << "too large to copy for a frame";
    EXPECT_EQ(bitmap.width, picture.width);
    EXPECT_EQ(bitmap.height, picture.height);
    EXPECT_GT(picture.width * picture.height, 300'000) << "enough for several parts";
    // Every pixel must be opaque white. A seam between two parts, or a part left out, would lower
    // the count.
    EXPECT_EQ(std::ranges::count(bitmap.pixels, Pixel{255, 255, 255, 255}), bitmap.width * bitmap.height);
}

TEST(Svg, APictureDrawnInPartsIsThePictureDrawnWhole) {
    // Short edges only: along a long slanted one the rasteriser drifts by a fraction of a pixel from where it starts,
    // which in parts is the top of each part.
    const std::string shapes =
        R"(<path d="M20.3 10.6h30v25.2h-30z" fill="#c83"/><path d="M70 20l5 5-5 5-5-5z" fill="#38c"/>)";
    // The second picture is smaller and has a view box with its own origin and commas between the
    // numbers, so the parts must also agree under a shift and a scale.
    const std::string svgs[] = {
        R"(<svg width="97" height="61">)" + shapes + "</svg>",
        R"(<svg width="50" height="30" viewBox="-3,2, 100,60">)" + shapes + "</svg>",
    };
    // What shows on screen: the colour times its cover.
    const auto shown = [](Pixel pixel) {
        // A clear pixel comes out as 0 whatever colour it carries, so differences that cannot be
        // seen do not count.
        return std::array<int, 4>{pixel.r * pixel.a / 255, pixel.g * pixel.a / 255, pixel.b * pixel.a / 255, pixel.a};
    };
    for (const std::string& svg : svgs) {
        const Bitmap whole = Svg::Rasterise(svg, 131, 83);
        // 83 rows do not divide by 7 or by 40, so the last part is shorter, with 6 and 3 rows.
        for (const int rows : {1, 7, 40}) {
            Bitmap parts(131, 83);
            for (int first = 0; first < parts.height; first += rows)
                Svg::RasteriseRows(svg, parts, first, std::min(rows, parts.height - first));
            // Once, after the last part, when all rows are there.
            Svg::FinishRows(parts);

            int worst = 0;
            for (std::size_t at = 0; at < whole.pixels.size(); ++at)
                for (int channel = 0; channel < 4; ++channel)
                    worst =
                        std::max(worst, std::abs(shown(whole.pixels[at])[channel] - shown(parts.pixels[at])[channel]));
            EXPECT_LE(worst, 8) << rows << " rows a part, " << svg;
        }
    }
}

TEST(Svg, APartOfAPictureIsThatPartOfTheWholeStretched) {
    const std::string svg = R"(<svg width="80" height="40" viewBox="0 0 80 40">
        <path d="M0 0h40v20H0z" fill="#f00"/><path d="M40 0h40v20H40z" fill="#0f0"/>
        <path d="M0 20h40v20H0z" fill="#00f"/><path d="M30 8h20v24H30z" fill="#ff0"/></svg>)";
    const Bitmap whole = Svg::Rasterise(svg, 160, 80);
    // A part that reaches beyond the picture's left edge is clear there.
    const std::pair<Rect, Vec2i> cases[] = {{{{.25f, .5f}, {.75f, 1}}, {40, 40}}, {{{-.5f, 0}, {.5f, 1}}, {-80, 0}}};
    // A part is given in fractions of the picture, counted from the top left. On the whole of 160
    // by 80 the first starts at (40, 40) and is 80 by 40 pixels; the second starts 80 pixels
    // before the left edge.
    for (const auto& [part, offset] : cases) {
        const Vec2i size(glm::round(part.Size() * Vec2(whole.width, whole.height)));
        const Bitmap shown = Svg::Rasterise(svg, size.x, size.y, part);
        int worst = 0;
        for (int row = 0; row < shown.height; ++row) {
            for (int column = 0; column < shown.width; ++column) {
                const Vec2i at = Vec2i(column, row) + offset;
                // Only columns need the check, since both parts stay within the picture's height.
                const bool isInside = at.x >= 0 && at.x < whole.width;
                const Pixel expected = isInside ? whole.At(at.x, at.y) : Pixel{};
                const Pixel pixel = shown.At(column, row);
                // The colour of a pixel counts only where the whole picture has some cover.
                worst =
                    std::max({worst, std::abs(pixel.a - expected.a),
                              expected.a > 0 ? std::abs(pixel.r - expected.r) + std::abs(pixel.g - expected.g) : 0});
            }
        }
        EXPECT_LE(worst, 2) << part.min.x;
    }
}

TEST(Atlas, ALargeSpriteThatStaysIsRasterisedOnceForItsPartOnScreen) {
    Studio studio;
    const Sprite& sprite = *Content::Load<Sprite>("Test/white.svg");
    Atlas atlas;
    const Rect left{{0, 0}, {.5f, 1}};
    const Rect right{{.5f, 0}, {1, 1}};
    // Plays one whole frame. The size is that of the part in pixels, not of the whole sprite,
    // which is why the left half alone fills 600 by 400.
    const auto partAt = [&](const Rect& part, Vec2i screen = {600, 400}, Vec2i size = {600, 400}) {
        atlas.BeginFrame();
        const auto picture = atlas.OnScreenPartOf(sprite, size, part, screen);
        atlas.RasteriseWaiting();
        return picture;
    };

    EXPECT_FALSE(partAt(left, {400, 300}, {400, 300})) << "small enough to share a page";
    const auto first = partAt(left);
    ASSERT_TRUE(first);
    EXPECT_EQ(atlas.Pages().at(first->page).size, Vec2i(602, 402));
    EXPECT_EQ(std::ranges::count(atlas.Pages().at(first->page).uploads[0].bitmap.pixels, Pixel{255, 255, 255, 255}),
              600 * 400);
    EXPECT_EQ(partAt(left)->page, first->page) << "kept while it stays";
    atlas.BeginFrame();
    EXPECT_TRUE(atlas.OnScreenPartOf(sprite, {600, 400}, left, {600, 400}));
    // A sprite gets one such part in a frame. The caller has to do without for the second and use
    // the sprite's ordinary bitmap.
    EXPECT_FALSE(atlas.OnScreenPartOf(sprite, {600, 400}, right, {600, 400})) << "a second copy takes its steps";
    EXPECT_TRUE(atlas.Pages().contains(first->page));
    // The part was still used in the frame before the first call, so it takes the second call,
    // after a frame without it, to drop its page.
    atlas.BeginFrame();
    atlas.BeginFrame();
    EXPECT_FALSE(atlas.Pages().contains(first->page)) << "not drawn in the last frame";
    EXPECT_TRUE(partAt(left)) << "made again when it shows";

    // A screen of a new size has a new part at once, in place of the old one and of the sprite's steps.
    atlas.BeginFrame();
    // Gives the sprite an ordinary bitmap on a page of its own, which the part made for the new
    // screen has to replace.
    atlas.PictureOf(sprite, 3);
    atlas.RasteriseWaiting();
    EXPECT_TRUE(partAt(left, {700, 400}));
    EXPECT_EQ(atlas.Pages().size(), 1u) << "the new part alone";

    int framesWith = 0;
    // Asks for the other half on an unchanged screen, frame after frame. The left half, no longer
    // asked for, loses its page meanwhile.
    for (int frame = 0; frame < 100; ++frame)
        framesWith += partAt(right, {700, 400}).has_value();
    EXPECT_EQ(framesWith, 0) << "a part that has moved is not made again";
    EXPECT_TRUE(atlas.Pages().empty());
}

TEST(SpriteRenderer, ASkyWiderThanTheScreenShowsItsPartPixelForPixelAtAnySize) {
    // Stripes ten units wide, red, green, blue and yellow from the left, as tall as the camera sees. On a small screen
    // the part would share a page, and the sprite's steps serve.
    const std::string stripes = R"(<svg width="4000" height="1000">
        <path d="M0 0h1000v1000H0z" fill="#f00"/><path d="M1000 0h1000v1000H1000z" fill="#0f0"/>
        <path d="M2000 0h1000v1000H2000z" fill="#00f"/><path d="M3000 0h1000v1000H3000z" fill="#ff0"/></svg>)";
    Studio studio(Studio::Files{{"Test/sky.svg", stripes}, {"Test/mirrored.svg", stripes}});
    // The middle row's colours, each after the column where it begins: soon after a change, and once all stays.
    const auto colors = [&] {
        std::string found;
        // Only the first and the last of 60 frames are written down, so a picture that changes its
        // bitmap in between must look the same before and after.
        for (int frame = 0; frame < 60; ++frame) {
            const Bitmap picture = studio.Capture();
            if (frame > 0 && frame < 59)
                continue;
            for (int column = 0; column < picture.width; ++column) {
                const char letter = Studio::LetterOf(picture.At(column, picture.height / 2));
                // Column 0 starts a new entry with a space, so the text is never empty when its
                // last letter is read.
                if (column == 0 || found.back() != letter)
                    found += (column == 0 ? " " : std::to_string(column)) + letter;
            }
        }
        return found;
    };

    const Ref<SpriteRenderer> sky = studio.Add("sky");
    // The sky is 40 units wide around the middle, so green ends and blue begins at x = 0, the
    // middle column at every size. The view is at most 20 units wide and never reaches red or
    // yellow.
    for (const auto& [size, expected] : {std::pair{Vec2i(320, 200), " G160B G160B"},
                                         {{640, 400}, " G320B G320B"},
                                         {{400, 200}, " G200B G200B"},
                                         {{1280, 800}, " G640B G640B"}}) {
        studio.Resize(size.x, size.y);
        EXPECT_EQ(colors(), expected) << size.x;
    }
    sky->SetEnabled(false);
    const Ref<SpriteRenderer> mirrored = studio.Add("mirrored");
    mirrored->flipX = true;
    studio.Resize(640, 400);
    EXPECT_EQ(colors(), " B320G B320G");
    for (float x = -4; x <= -3; x += .5f) {
        mirrored->Owner().SetPosition({x, 0});
        // Mirrored, blue lies to the left of x, green in the 10 units to its right, and red
        // beyond, so the three points follow the borders as the sky moves.
        EXPECT_EQ(studio.ColorsAt({{x - 3, 0}, {x + 2, 0}, {x + 10.5f, 0}}), "BGR") << "while it moves, at " << x;
    }
}

TEST(SpriteRenderer, ASkyThatFillsTheScreenKeepsItsTintAndItsChanges) {
    // White, as large as the screen, pixel for pixel: the picture on its page holds the screen's pixels.
    Studio studio;
    studio.Resize(640, 400);
    const Ref<SpriteRenderer> sky = studio.Add("white", {}, Studio::green);
    // The picture is 2 units wide and high, so this makes it 16 by 10, just what the camera sees
    // at 640 by 400.
    sky->Owner().SetLocalScale({8, 5, 1});
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(studio.ColorsAt({{-7.9f, 4.9f}, {0, 0}, {7.9f, -4.9f}}), "GGG") << frame;
    // Only the tint changes, neither place nor pixels, and the whole screen must still be
    // repainted.
    sky->color = Studio::red;
    EXPECT_EQ(studio.ColorsAt({{-7.9f, 4.9f}, {0, 0}, {7.9f, -4.9f}}), "RRR");
}

TEST(Atlas, AnswersAQuestionAskedAgainInAFrameWithWhatItLearntMeanwhile) {
    Studio studio;
    const Sprite& sprite = *Content::Load<Sprite>("Test/white.svg");
    Atlas atlas;
    atlas.BeginFrame();
    const Picture booked = atlas.PictureOf(sprite, 1);
    // The place is booked by the first question, so the second must not open another.
    EXPECT_EQ(atlas.PictureOf(sprite, 1).page, booked.page);
    EXPECT_EQ(atlas.PictureOf(sprite, 1).opaquePart, (Rect{Vec2(0), Vec2(0)})) << "clear until it is rasterised";
    atlas.RasteriseWaiting();
    // Still the same frame: an answer kept from before RasteriseWaiting would go on calling the
    // picture clear.
    EXPECT_EQ(atlas.PictureOf(sprite, 1).opaquePart, (Rect{Vec2(0), Vec2(1)}));
}

TEST(Atlas, StalePagesMakeRoomWithinTheFrameThatNeedsIt) {
    const Bitmap bitmap(1000, 1000);
    // Room for three pages, as a bitmap of 1000 with its frame takes 1002 by 1002.
    Atlas atlas(3 * 1002 * 1002);
    atlas.BeginFrame();
    atlas.Add({1, 1}, bitmap);
    atlas.Add({1, 2}, bitmap);
    atlas.BeginFrame();
    // Finding a picture counts as using it, which keeps the second one in use while the first goes
    // stale.
    EXPECT_TRUE(atlas.Find({1, 2}));
    atlas.BeginFrame();
    atlas.Add({1, 3}, bitmap);
    // The third bitmap fills the budget and this one exceeds it, so the stale page must go now and
    // not at the next BeginFrame.
    atlas.Add({1, 4}, bitmap);
    EXPECT_LE(atlas.PixelCount(), 3 * 1002 * 1002);
    EXPECT_FALSE(atlas.Find({1, 1})) << "unused for two frames";
    EXPECT_TRUE(atlas.Find({1, 2})) << "drawn in the last frame";

    Atlas tiny(10);
    EXPECT_TRUE(tiny.Add({1, 1}, bitmap)) << "a bitmap larger than the whole budget still gets a page";
}

TEST(Atlas, StaysWithinItsBudgetAndKeepsWhatIsInUse) {
    constexpr std::int64_t page = Atlas::sharedPageSize * Atlas::sharedPageSize;
    Atlas atlas(2 * page);
    const Bitmap bitmap(1000, 1000);
    atlas.Add({1, 0}, bitmap);
    for (std::uint64_t frame = 1; frame < 30; ++frame) {
        atlas.BeginFrame();
        EXPECT_LE(atlas.PixelCount(), 2 * page);
        // Asked for in each frame, so it must outlast the newer bitmaps. The one added in frame 10
        // is never asked for until the end and has to make room.
        EXPECT_TRUE(atlas.Find({1, 0}));
        atlas.Add({1, frame}, bitmap);
    }
    EXPECT_FALSE(atlas.Find({1, 10}));
}

}
}
