/*
 * Plays animation clips on a small puppet built from files held in memory, and checks poses,
 * blending, events and state changes. A controller names states and transitions, each state plays
 * a clip, and the clip's tracks move children counted from their resting pose. Tests of poses call
 * Advance by hand for exact times; those about events and transitions let the game run, so that
 * time scale and activation take part. The puppet's listener joins the tags of the events it
 * hears, which shows their number and order.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Keyframes.h"
#include "engine/animation/SpriteSkin.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

class Listener : public Component {
public:
    // Clips call these by the registered name, so the strings must match the "call" entries in the
    // clip files.
    void Describe(Fields& fields) override {
        fields.Operation("Hear", this, &Listener::Hear);
        fields.Operation("Vanish", this, &Listener::Vanish);
    }
    void Hear(const std::string& tag) { heard += tag; }
    // Destroys the object while its animator is still handing out the clip's events.
    void Vanish() { DestroyNow(Owner()); }

    std::string heard;
};

// Doubled braces are literal ones to the formatter; the single pair takes the members.
std::string Clip(std::string_view members) {
    return fmt::format(R"({{"type": "AnimationClip", {}}})", members);
}

// The numbers in the tests follow from here. The arm rests at x = 1 with scale 2, and tracks reach
// it either by bare name or by path. Clips without a length last 1 s. The first layer starts in
// "rest", which has no clip; the second holds "lift" at weight 0, so it shows only once a test
// raises it. The track for "tail" names no child and must do no harm.
GameSetup Puppet() {
    const std::string square = R"(<svg width="100" height="100"><rect width="100" height="100"/></svg>)";
    return {
        .files = {{"T/plain.svg", square},
                  {"T/fancy.svg", square},
                  {"T/swing.json",
                   Clip(R"("length": 2, "loop": true, "tracks": {"arm": {"x": [0, 4]}, "tail": {"x": 1}},
                           "events": [{"call": "Hear", "argument": "a"}, {"time": 1, "call": "Hear", "argument": "b"}])")},
                  {"T/reach.json", Clip(R"("tracks": {"arm": {"x": 10, "turn": [0, 90], "scaleY": 3}},
                           "events": [{"time": 1, "call": "Hear", "argument": "!"}])")},
                  {"T/lift.json", Clip(R"("tracks": {"Body/arm": {"x": 20, "y": 8}})")},
                  {"T/dress.json", Clip(R"("tracks": {
                           "Coat": {"sprite": "T/fancy.svg", "color": ["#000000", "#ffffff"], "active": {"0": true, "0.9": false}},
                           "Icon": {"sprite": "T/fancy.svg", "alpha": 0.25}})")},
                  {"T/vanish.json", Clip(R"("events": [{"call": "Vanish"}, {"call": "Hear", "argument": "late"}])")},
                  {"T/faulty.json",
                   Clip(R"("tracks": {"arm": {"wobble": 1, "x": {"0.5": 0, "0.2": 1}, "y": {"2": 0}}})")},
                  {"T/Moves.json", R"({"type": "AnimatorController",
                           "parameters": [{"name": "go"}, {"name": "stage", "type": "Int"}, {"name": "pace", "type": "Float", "value": 1}],
                           "layers": [
                             {"states": [{"name": "rest"}, {"name": "swing", "clip": "T/swing", "speedParameter": "pace"},
                                         {"name": "reach", "clip": "T/reach"}, {"name": "once", "clip": "T/reach", "next": "rest"},
                                         {"name": "dress", "clip": "T/dress"}, {"name": "vanish", "clip": "T/vanish"}],
                              "transitions": [{"from": "rest", "to": "once", "when": "go"}, {"to": "swing", "when": "stage", "equals": 2}]},
                             {"weight": 0, "states": [{"name": "lift", "clip": "T/lift"}]}]})"},
                  {"T/Variant.json", R"({"type": "AnimatorOverrideController", "controller": "T/Moves",
                           "clips": [{"original": "T/reach", "replacement": "T/lift"}]})"},
                  {"T/Puppet.json",
                   R"({"type": "Template", "components": {"Animator": {"controller": "T/Moves"}, "Listener": {}},
                           "children": [
                             {"name": "Body", "children": [{"name": "arm", "position": [1, 0], "scale": 2}]},
                             {"name": "Coat", "components": {"SpriteRenderer": {"sprite": "T/plain.svg", "color": "#ff000080"},
                                                             "SpriteSkin": {"bone": "arm"}}},
                             {"name": "Icon", "components": {"RectTransform": {}, "Image": {}}}]})"}},
        .registerTypes = [](TypeRegistry& types) { types.Add<Listener>(); }};
}

// Members are initialized in this order, and each needs the ones before: the game to spawn the
// puppet, the puppet to find its parts.
class AnimatorTest : public testing::Test {
protected:
    float ArmX() const { return arm->LocalPosition().x; }
    const std::string& Heard() const { return puppet->GetComponent<Listener>()->heard; }

    HeadlessGame game{Puppet()};
    Ref<SceneObject> puppet = game.Spawn("T/Puppet");
    Ref<Animator> animator = puppet->GetComponent<Animator>();
    Ref<SceneObject> arm = puppet->Find("Body/arm");
    Ref<SpriteRenderer> coat = puppet->Find("Coat")->GetComponent<SpriteRenderer>();
};

// Positions and turns are added to rest and scales multiply it: x = 1 + 10 = 11, scale y = 2 * 3 =
// 6. What the new state has no track for goes back to rest, here the scale, and from then on
// belongs to the game.
TEST_F(AnimatorTest, PosesCountFromRestAndLeaveOtherPropertiesToTheGame) {
    animator->Play("reach");
    animator->Advance(0.5f);
    EXPECT_FLOAT_EQ(ArmX(), 11);
    EXPECT_NEAR(arm->LocalAngle(), 45, 0.01f);
    EXPECT_EQ(arm->LocalScale(), Vec3(2, 6, 2));

    animator->Play("swing");
    animator->Advance(1);
    // In a looping clip the listed values also lead back to the first: 0, 4 over 2 s peaks at 1 s,
    // so x = 1 + 4.
    EXPECT_FLOAT_EQ(ArmX(), 5);
    EXPECT_EQ(arm->LocalScale(), Vec3(2));

    // Swing has no turn track, so the angle set here must survive the next pose. After 2.5 s in
    // all, the clip is 0.5 s into its second round: x = 1 + 2, and 2.5 / 2 = 1.25 rounds.
    arm->SetLocalAngle(30);
    animator->Advance(1.5f);
    EXPECT_FLOAT_EQ(ArmX(), 3);
    EXPECT_NEAR(arm->LocalAngle(), 30, 0.01f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.25f);
}

TEST_F(AnimatorTest, DressesRenderersAndImagesAndPutsThemBack) {
    const Ref<Image> icon = puppet->Find("Icon")->GetComponent<Image>();
    const Color authored = coat->color;
    animator->Play("dress");
    animator->Advance(0.5f);
    EXPECT_EQ(coat->sprite->Name(), "fancy");
    // The colours in the clip carry no alpha, so the authored half transparency stays while black
    // turns half way to white.
    EXPECT_EQ(coat->color, (Color{0.5f, 0.5f, 0.5f, authored.a}));
    EXPECT_EQ(icon->GetSprite(), coat->sprite);
    EXPECT_EQ(icon->GetColor().a, 0.25f);
    // At 1 s the key at 0.9 has switched the coat off. The animator sits on the puppet's root, so
    // it goes on running and can switch the coat on again.
    animator->Advance(0.5f);
    EXPECT_FALSE(coat->Owner().ActiveSelf());

    animator->Play("rest");
    // Advancing by 0 applies the new state's pose without letting time pass.
    animator->Advance(0);
    EXPECT_TRUE(coat->Owner().ActiveSelf());
    EXPECT_EQ(coat->sprite->Name(), "plain");
    EXPECT_EQ(coat->color, authored);
    EXPECT_FALSE(icon->GetSprite());
}

// The fade is half done after 1 s and complete after 2, the length of the swing it leaves. Half
// way, swing gives 4 and reach 10, so their mean, 7, is added to the rest at 1. The new state's
// name counts from the start of the fade.
TEST_F(AnimatorTest, FadesAndLayersBlendByTheirShare) {
    animator->Play("swing");
    animator->CrossFade("reach", 1);
    EXPECT_EQ(animator->CurrentStateName(), "reach");
    animator->Advance(1);
    EXPECT_FLOAT_EQ(ArmX(), 1 + (4 + 10) / 2.f);

    animator->SetLayerWeight(1, 0.25f);
    animator->Advance(1);
    // The second layer takes a quarter: 10 * 0.75 + 20 * 0.25 = 12.5 on x, and 8 * 0.25 = 2 on y.
    EXPECT_EQ(arm->LocalPosition(), Vec3(1 + 12.5f, 2, 0));
    animator->SetLayerWeight(1, 0);
    animator->Advance(0);
    EXPECT_EQ(arm->LocalPosition(), Vec3(11, 0, 0));
}

// At pace 2, 1.7 s of game time are 3.4 s of the clip. Its events at 0 and 1 come again at 2 and
// 3, which makes "abab"; the next would be due at 4. With the time scale at 0 none are added, and
// reach, which doesn't loop, fires its event at the very end just once in 3 s.
TEST_F(AnimatorTest, EventsComeOnceInEachRoundOfGameTime) {
    animator->SetFloat("pace", 2);
    animator->Play("swing");
    game.Run(1.7f);
    EXPECT_EQ(Heard(), "abab");

    Time::SetScale(0);
    game.Run(2);
    Time::SetScale(1);
    animator->Play("reach");
    game.Run(3);
    EXPECT_EQ(Heard(), "abab!");
}

// Both animators have an event at time 0 and so fire in the same step. The loss of the first
// puppet must not make the second miss its turn.
TEST_F(AnimatorTest, AnEventMayDestroyItsAnimatorWithoutDisturbingOthers) {
    const Ref<SceneObject> other = game.Spawn("T/Puppet");
    other->GetComponent<Animator>()->Play("swing");
    animator->Play("vanish");
    game.Step();
    EXPECT_FALSE(puppet);
    EXPECT_EQ(other->GetComponent<Listener>()->heard, "a");
}

// The trigger is set while the puppet is inactive and must still be there when it wakes. Taking
// the transition uses it up, so after "once" has played its 1 s and moved on, the puppet stays in
// "rest".
TEST_F(AnimatorTest, TriggersWaitForTheirTransitionAndOtherParametersHoldTheirState) {
    puppet->SetActive(false);
    animator->SetTrigger("go");
    game.Run(0.5f);
    puppet->SetActive(true);
    game.Step();
    EXPECT_EQ(animator->CurrentStateName(), "once");
    game.Run(1.2f);
    EXPECT_EQ(animator->CurrentStateName(), "rest");

    // This transition names no state to come from. The value stays at 2, yet swing must not be
    // started anew each frame: after 1 s it is half through its 2 s.
    animator->SetInteger("stage", 2);
    game.Run(1);
    EXPECT_EQ(animator->CurrentStateName(), "swing");
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 0.02f);

    // An unknown state is logged and leaves the current one playing.
    animator->Play("juggle");
    EXPECT_EQ(animator->CurrentStateName(), "swing");
    EXPECT_EQ(game.CountLogged("no state 'juggle'"), 1);
}

// The variant plays lift in place of reach, which puts the arm at x = 1 + 20, y = 8, and the
// mirrored puppet turns that into -21. The coat is drawn at the bone and takes its scale of 2;
// without the skin it is back at its own place and size.
TEST_F(AnimatorTest, AVariantReplacesClipsAndASkinFollowsItsBone) {
    puppet->SetLocalScale(Vec2(-1, 1));
    animator->SetController(Content::Load<AnimationSet>("T/Variant"));
    animator->Play("reach");
    game.Step();
    EXPECT_EQ(coat->Bounds(), Rect::FromCenter({-21, 8}, {2, 2}));
    coat->GetComponent<SpriteSkin>()->SetEnabled(false);
    EXPECT_EQ(coat->Bounds(), Rect::FromCenter({0, 0}, {1, 1}));
}

TEST_F(AnimatorTest, FaultyClipsAreReportedWithTheirPlace) {
    // Loading alone brings out the errors, so no puppet plays this clip.
    Content::Find("T/faulty");
    EXPECT_EQ(game.TakeErrors("wobble"), 1);
    // The keys of x fall from 0.5 to 0.2, and the one key of y, at 2, lies past the clip's length
    // of 1.
    EXPECT_EQ(game.TakeErrors("rising times"), 2);
}

// The steep rise to 9 followed by an almost flat stretch would carry an ordinary smooth curve
// above 10 between the middle keys. The values must stay within the lowest and highest key, apart
// from rounding, and still pass through the keys themselves.
TEST(SmoothCurveTest, NeverOvershootsAKey) {
    const SmoothCurve curve({{{0, 0}, {0.1f, 9}, {0.9f, 10}, {1, 0}}}, true);
    for (float time = 0; time <= 1; time += 0.01f) {
        EXPECT_GE(curve.Smooth(time), -1e-4f) << time;
        EXPECT_LE(curve.Smooth(time), 10 + 1e-4f) << time;
    }
    EXPECT_FLOAT_EQ(curve.Smooth(0.1f), 9);
}

}
}
