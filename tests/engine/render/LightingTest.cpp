/*
 * Lights a white floor with lamps and global lights, puts shadow casters in the way, and checks
 * the colours at chosen points of the world. The later tests change a scene step by step and
 * compare each frame, painted on top of the last one, with the same scene painted from nothing.
 * The order of captures matters there, because a frame painted in part depends on the one before
 * it.
 */
#include "engine/render/Light2D.h"
#include "engine/render/ShadowCaster2D.h"

#include "Studio.h"

#include <array>
#include <functional>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// A white floor in the dark, with a lamp at the origin.
class Lighting : public testing::Test {
protected:
    // The black global light is what makes the dark: with no global light enabled the scene is
    // fully lit.
    Lighting() {
        studio.Add("white")->Owner().SetLocalScale(Vec3(10));
        night->lightType = LightType::Global;
        night->color = Color::Black();
        lamp->innerRadius = 6;
        lamp->outerRadius = 7.5f;
    }

    /// The frame as painted whole: a picture of another width first leaves nothing of the last one to keep.
    Bitmap PaintedWhole(int otherWidth = 321) {
        // The capture between the two resizes is needed, so that a frame of the other width is
        // really painted. The other width must differ from 320.
        studio.Resize(otherWidth, 200);
        studio.Capture();
        studio.Resize(320, 200);
        return studio.Capture();
    }

    // The shape is given relative to its object: one from x = 0 to 2 on an object at x = 2 stands
    // from 2 to 4.
    static Ref<ShadowCaster2D> AddCaster(std::vector<Vec2> shape) {
        const Ref<ShadowCaster2D> caster = CreateObject("Wall")->AddComponent<ShadowCaster2D>();
        caster->shape = std::move(shape);
        return caster;
    }

    // Declared first, so that it exists before the lights below are created.
    Studio studio;
    Ref<Light2D> night = CreateObject("Night")->AddComponent<Light2D>();
    Ref<Light2D> lamp = CreateObject("Lamp")->AddComponent<Light2D>();
};

TEST_F(Lighting, LightsFadeAndAddUpAndLeaveTheInterfaceAlone) {
    // From the lamp, 5.8 is within the inner radius of 6, 6.7 lies in the fade up to 7.5, and the
    // last two points are beyond it.
    const auto colors = [&] { return studio.ColorsAt({{0, 0}, {-5.8f, 0}, {-6.7f, 0}, {-7.7f, 0}, {7.7f, 4}}); };
    studio.Add("white", {7.7f, 4})->sortingLayer = SortingLayer::Named("WorldUI");
    lamp->color = Studio::green;
    EXPECT_EQ(colors(), "GG?KW");
    night->color = Studio::red;
    EXPECT_EQ(colors(), "YY?RW");
    const Ref<Light2D> dusk = CreateObject("Dusk")->AddComponent<Light2D>();
    dusk->lightType = LightType::Global;
    dusk->color = Studio::green;
    EXPECT_EQ(colors(), "YYYYW") << "global lights add up too";
    dusk->SetEnabled(false);
    night->SetEnabled(false);
    EXPECT_EQ(colors(), "WWWWW") << "without a global light it is day";
}

TEST_F(Lighting, ACasterThrowsAShadow) {
    const Ref<ShadowCaster2D> wall = AddCaster({{0, -1}, {2, -1}, {2, 1}, {0, 1}});
    wall->Owner().SetPosition(Vec2(2, 0));
    // The wall spans x from 2 to 4. The ray past its corner (2, 1) reaches y = 2.5 at x = 5, so
    // 2.3 is dark and 2.8 is lit.
    const auto colors = [&] { return studio.ColorsAt({{1.5f, 0}, {3.3f, 0}, {5, 0}, {5, 2.3f}, {5, 2.8f}, {-5, 0}}); };

    EXPECT_EQ(colors(), "WKKKWW");
    wall->selfShadows = false;
    EXPECT_EQ(colors(), "WWKKWW");
    lamp->castsShadows = false;
    EXPECT_EQ(colors(), "WWWWWW");
}

TEST_F(Lighting, ARoomCutOutOfRockKeepsItsLightIn) {
    AddCaster({{-4, -4}, {4, -4}, {4, 4}, {-4, 4}});
    // The rock is the ring between the two squares. The lamp at first stands inside both shapes,
    // and at (3, 0) only inside the outer one.
    AddCaster({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    EXPECT_EQ(studio.ColorsAt({{1.8f, 1.8f}, {-1.8f, 0}, {3, 3}, {-3, 0}, {5, 0}}), "WWKKK");

    lamp->Owner().SetPosition(Vec2(3, 0));
    EXPECT_EQ(studio.ColorsAt({{0, 0}, {3, 3}, {5, 0}}), "WWW") << "over the rock it shines down on both sides";
}

TEST_F(Lighting, APictureRepaintedWhereItChangedMatchesOnePaintedWhole) {
    const Ref<SpriteRenderer> moving = studio.Add("quarters", {-3, 1});
    studio.Add("quarters", {4, -2})->sortingLayer = SortingLayer::Named("WorldUI");
    const Ref<ShadowCaster2D> wall = AddCaster({{0, -1}, {1, -1}, {1, 1}, {0, 1}});
    wall->Owner().SetPosition(Vec2(2, 0));
    studio.Capture();

    // The steps add up: each starts from the scene the one before it left.
    const auto steps = std::to_array<std::function<void()>>({
        [&] { moving->Owner().SetPosition(Vec2(-2.6f, 1.3f)); },
        [&] { lamp->Owner().SetPosition(Vec2(0.4f, -0.2f)); },
        [&] { wall->Owner().SetPosition(Vec2(2.5f, 1)); },
        [&] { moving->color = Studio::green; },
    });
    for (std::size_t step = 0; step < steps.size(); ++step) {
        steps[step]();
        // This must come before PaintedWhole, which discards the frame that the step was painted
        // on.
        const Bitmap inParts = studio.Capture();
        EXPECT_TRUE(PaintedWhole().pixels == inParts.pixels) << step;
    }
}

TEST_F(Lighting, APictureKeptOverManyFramesMatchesOnePaintedWhole) {
    // A lamp that stays beside one that moves, a picture beneath them that changes in part or all over, and then
    // nothing at all: each frame painted on the last must match the same frame painted whole.
    const Ref<Light2D> still = CreateObject("Still")->AddComponent<Light2D>();
    still->color = Studio::green;
    still->innerRadius = 1;
    still->outerRadius = 3;
    const Ref<SpriteRenderer> floor = studio.Add("white", {}, Color::White());
    floor->Owner().SetLocalScale(Vec3(10));
    const Ref<SpriteRenderer> moving = studio.Add("quarters", {-3, 1});
    moving->sortingOrder = 1;
    struct State {
        Vec2 lamp;
        Vec2 still;
        Vec2 moving;
        Color floor;
    };
    // The fourth and fifth states are equal, so one frame has nothing to repaint; the sixth
    // changes the floor's colour everywhere.
    const std::array<State, 8> states{{
        {{0, 0}, {-4, 2}, {-3, 1}, Color::White()},
        {{0.4f, -0.2f}, {-4, 2}, {-3, 1}, Color::White()},
        {{0.8f, -0.4f}, {-4, 2}, {-3, 1}, Color::White()},
        {{0.8f, -0.4f}, {-4, 2}, {-2.6f, 1.3f}, Color::White()},
        {{0.8f, -0.4f}, {-4, 2}, {-2.6f, 1.3f}, Color::White()},
        {{0.8f, -0.4f}, {-4, 2}, {-2.6f, 1.3f}, Studio::blue},
        {{0, 0}, {-4, 2}, {-2.6f, 1.3f}, Studio::blue},
        {{0.3f, 0}, {-3.5f, 2.5f}, {-2.6f, 1.3f}, Studio::blue},
    }};
    const auto set = [&](const State& state) {
        lamp->Owner().SetPosition(state.lamp);
        still->Owner().SetPosition(state.still);
        moving->Owner().SetPosition(state.moving);
        floor->color = state.floor;
    };
    // The frames are all captured in one run first, since painting one whole in between would
    // break the chain of kept frames.
    std::vector<Bitmap> inParts;
    for (const State& state : states) {
        set(state);
        inParts.push_back(studio.Capture());
    }
    for (std::size_t step = 0; step < states.size(); ++step) {
        set(states[step]);
        EXPECT_TRUE(PaintedWhole().pixels == inParts[step].pixels) << step;
    }
}

TEST_F(Lighting, ALightAtTheScreensEdgeIsPaintedInPartToItsLastRow) {
    // With an outer radius of 2.5 around y = -4 the light reaches down to -6.5, past the view's
    // lower edge at -5.
    const Ref<Light2D> low = CreateObject("Low")->AddComponent<Light2D>();
    low->color = Studio::red;
    low->innerRadius = 1.5f;
    low->outerRadius = 2.5f;
    // The one that stays, and the one that moves, past the bottom of the screen.
    const auto steps = std::to_array<std::function<void()>>({
        [&] { lamp->SetEnabled(false); },
        [&] { low->Owner().SetPosition(Vec2(3.6f, -4.2f)); },
    });
    // Another light map's size leaves nothing of the last one to keep.
    for (std::size_t step = 0; step < steps.size(); ++step) {
        // Both lights go back to their starting state, so that here, unlike above, each step
        // stands alone.
        low->Owner().SetPosition(Vec2(4, -4));
        lamp->SetEnabled(true);
        PaintedWhole(327);
        steps[step]();
        const Bitmap inParts = studio.Capture();
        EXPECT_TRUE(PaintedWhole(327).pixels == inParts.pixels) << step;
    }
}

}
}
