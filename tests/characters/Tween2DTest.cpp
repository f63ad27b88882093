/*
 * Checks tweens, tween groups and frame animations by running them in a headless game. Most tween
 * tests share one simple tween, change a few settings, start it or set its progress, and then read
 * the object's position or the words collected from its events. Since the run times are fixed, an
 * expected value follows from the start, the target and the time passed. The frame animation tests
 * use small templates made in memory and look at the sprite shown and the names reported as
 * finished.
 */
#include "characters/animation/FrameAnimation.h"
#include "characters/animation/Tween2DGroup.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using enum Tween2D::TweenDirection;
using enum Tween2D::TweenFrom;
using Target = Tween2D::TargetType;

class Tween2DTest : public testing::Test {
protected:
    /// A tween of x from 5 to 2 in one second, which waits to be started.
    static Ref<Tween2D> Make(const Ref<SceneObject>& object = CreateObject("Tweened")) {
        object->SetPosition(Vec2(5, 1));
        const Ref<Tween2D> tween = object->AddComponent<Tween2D>();
        tween->ActiveOnStart = false;
        tween->TweenDuration = 1;
        tween->TargetX = 2;
        return tween;
    }
    // Writes events down as words in the order they arrive, so one string comparison checks both
    // their number and their order.
    void Listen(Object& owner, Event<>& event, std::string word) {
        event.Add(&owner, [this, word] { heard += word + " "; });
    }

    HeadlessGame game;
    std::string heard;
};

// All targets are relative and read at half way. X goes from 5 by half of 2 to 6, the angle
// reaches 45 of 90, and the opacity falls from 1 by half of 1 to 0.5. Value changes nothing on the
// object.
TEST_F(Tween2DTest, EachTargetChangesItsOwnPropertyAlone) {
    const std::pair<Target, std::string> cases[] = {
        {Target::X, "6 1, 1 1, 0, 1"},      {Target::Y, "5 3, 1 1, 0, 1"},         {Target::Position, "8 5, 1 1, 0, 1"},
        {Target::Width, "5 1, 2 1, 0, 1"},  {Target::Height, "5 1, 1 3, 0, 1"},    {Target::Size, "5 1, 4 5, 0, 1"},
        {Target::Angle, "5 1, 1 1, 45, 1"}, {Target::Opacity, "5 1, 1 1, 0, 0.5"}, {Target::Value, "5 1, 1 1, 0, 1"},
    };
    for (const auto& [target, expected] : cases) {
        const Ref<SceneObject> object = CreateObject("Sprite")->AddComponent<SpriteRenderer>()->Owner();
        const Ref<Tween2D> tween = Make(object);
        tween->Target = target;
        tween->Reference = Tween2D::TweenMode::Relative;
        // Every target is filled in for each case, so a tween that touched a property other than
        // its own would show up in the string.
        tween->TargetWidth = 2;
        tween->TargetY = tween->TargetHeight = 4;
        tween->TargetPosition = tween->TargetSize = {6, 8};
        tween->TargetAngle = 90;
        tween->TargetOpacity = -1;
        tween->SetProgress(0.5f);
        const Vec3 at = object->Position();
        const Vec3 scale = object->LocalScale();
        EXPECT_EQ(fmt::format("{} {}, {} {}, {:.0f}, {}", at.x, at.y, scale.x, scale.y, object->Angle(),
                              tween->CurrentAlpha()),
                  expected);
    }
}

TEST_F(Tween2DTest, MovesALayoutRectangleByItsAnchoredPosition) {
    const Ref<SceneObject> page = CreateObject("Page");
    // The page is moved away from the origin so that the panel's world position differs from its
    // anchored one. The target of 2 has to arrive in the anchored position.
    page->SetPosition(Vec2(-70, 0));
    RectTransform::Of(*page);
    const Ref<SceneObject> panel = CreateObject("Panel", page);
    const Ref<RectTransform> rect = panel->AddComponent<RectTransform>();
    Make(panel)->SetProgress(1);
    EXPECT_EQ(rect->AnchoredPosition().x, 2);
}

TEST_F(Tween2DTest, ALoopStartsTheNextRunBeforeItReportsTheEnd) {
    const Ref<Tween2D> tween = Make();
    // Set before the first step, so the tween starts by itself.
    tween->ActiveOnStart = tween->Loop = tween->TimescaleIndependent = true;
    Listen(*tween, tween->OnTweenStart, "start");
    Listen(*tween, tween->OnTweenEnd, "end");
    Listen(*tween, tween->OnReverseTweenStart, "back");
    Listen(*tween, tween->OnReverseTweenEnd, "home");
    // Game time stands still, and the tween has to go on regardless because it does not depend on
    // the time scale.
    Time::SetScale(0);
    game.Run(2.1f);
    // A loop runs back and forth. After one second the way back starts before the end is reported,
    // and after two the next forward run starts before the return is.
    EXPECT_EQ(heard, "start back end start home ");
}

TEST_F(Tween2DTest, StoppingHoldsAForwardRunButNotAReverseOne) {
    const Ref<Tween2D> tween = Make();
    tween->StartTween(Normal, LastRecorded, 0.5f);
    tween->StopTween();
    tween->Owner().SetPosition(Vec2(9, 1));
    game.Step(10);
    // Half way from 5 to 2 is 3.5. The stopped tween still writes that value, which undoes the
    // move to 9.
    EXPECT_EQ(tween->Owner().Position().x, 3.5f);

    // Starting from Current takes the present position as the far end, so the target changes from
    // 2 to 3.5. The progress of 1.5 is cut to 1 and logged.
    tween->StartTween(Reversed, Current, 1.5f);
    tween->StopTween();
    EXPECT_EQ(game.CountLogged("Parameter clamped to 1"), 1);
    EXPECT_EQ(tween->TargetX, 3.5f);
    game.Run(1.1f);
    // The reverse run went on in spite of the stop and returned to its start.
    EXPECT_EQ(tween->Owner().Position().x, 5);
}

TEST_F(Tween2DTest, ActivationRestartsARunAndNoDurationWaitsOutAPause) {
    const Ref<Tween2D> tween = Make();
    tween->StartTween(Normal, LastRecorded, 0.5f);
    tween->Owner().SetActive(false);
    tween->Owner().SetActive(true);
    // Switching the object off and on begins the run anew, so the progress of 0.5 is lost.
    EXPECT_EQ(tween->Value(), 0);

    tween->TweenDuration = 0;
    tween->DestroyOnTweenEnd = true;
    Time::SetScale(0);
    // Even a tween without duration does not finish while game time stands still. The first step
    // after the pause completes it and destroys it.
    game.Step();
    EXPECT_EQ(tween->Owner().Position().x, 5);
    Time::SetScale(1);
    game.Step();
    EXPECT_FALSE(tween);
}

TEST_F(Tween2DTest, AGroupEndsWithItsSlowestChild) {
    const Ref<SceneObject> parent = CreateObject("Group");
    Make(CreateObject("Quick", parent));
    Make(CreateObject("Slow", parent))->TweenDuration = 2;
    // Sits below an object that has no tween. The group starts only its direct children, so this
    // one stays idle.
    const Ref<Tween2D> grandchild = Make(CreateObject("Below", CreateObject("Plain", parent)));
    const Ref<Tween2DGroup> group = parent->AddComponent<Tween2DGroup>();
    Listen(*group, group->OnGroupTweenEnd, "end");
    Listen(*group, group->OnGroupTweenReversedEnd, "home");
    group->StartGroupTween(Normal, LastRecorded, 0);
    EXPECT_FALSE(grandchild->IsTweening());
    // Quick is done after one second, but the group reports its end when Slow finishes after two.
    // The same holds on the way back.
    game.Run(1.9f);
    EXPECT_EQ(heard, "");
    game.Run(0.2f);
    group->StartGroupTween(Reversed, LastRecorded, 1);
    game.Run(2.1f);
    EXPECT_EQ(heard, "end home ");
}

TEST(FrameAnimationTest, PlaysSequencesByName) {
    const std::string picture = R"(<svg width="9" height="9" viewBox="0 0 9 9"/>)";
    HeadlessGame game({.files = {{"Art/a.svg", picture}, {"Art/b.svg", picture}, {"Templates/Trap.json", R"({
        "type": "Template",
        "components": {"SpriteRenderer": {}, "FrameAnimation": {"animations": [
            {"name": "default", "speed": 4, "loop": true, "frames": ["Art/a.svg", "Art/b.svg"]},
            {"name": "once", "speed": 4, "frames": ["Art/b.svg", "Art/a.svg"]},
            {"name": "still", "frames": ["Art/b.svg", "Art/a.svg"]},
            {"name": "empty", "speed": 4}
        ]}}})"}}});
    const Ref<FrameAnimation> animation = game.Spawn("Templates/Trap")->GetComponent<FrameAnimation>();
    std::string finished;
    animation->OnAnimationFinished.Add(animation.Get(), [&](std::string name) { finished += name + " "; });
    const auto shown = [&] { return animation->GetComponent<SpriteRenderer>()->sprite->Name(); };

    const std::array<std::string, 3> cases[] = {
        {"unknown", "", "a"},     {"default", "default default ", "a"}, {"once", "once ", "a"}, {"still", "", "b"},
        {"empty", "empty ", "b"},
    };
    // At speed 4, two frames last half a second, so in 1.2 seconds the loop finishes twice and is
    // back on its first frame. The single run finishes once and stays on its last. Without a speed
    // the first frame stays and nothing finishes, and without frames the end is reported while the
    // old sprite remains.
    for (const auto& [name, expectedFinished, expectedShown] : cases) {
        animation->Play(name);
        game.Run(1.2f);
        // Reads the collected names and clears them in one go, so the next case starts fresh.
        EXPECT_EQ(std::exchange(finished, ""), expectedFinished);
        EXPECT_EQ(shown(), expectedShown) << name;
    }

    animation->Play("once");
    // Frame numbers are clamped to the sequence: 99 shows its last frame and -3 its first.
    animation->SetFrame(99);
    EXPECT_EQ(shown(), "a");
    animation->SetFrame(-3);
    EXPECT_EQ(shown(), "b");
}

TEST(FrameAnimationTest, TheCheckFindsAStartingAnimationThatIsMissing) {
    const auto trap = [](std::string_view starting) {
        return fmt::format(R"({{"type": "Template", "components": {{"SpriteRenderer": {{}}, "FrameAnimation": {{
            "startingAnimation": "{}", "animations": [{{"name": "open"}}]}}}}}})",
                           starting);
    };
    HeadlessGame game({.files = {{"Open.json", trap("open")}, {"None.json", trap("")}, {"Shut.json", trap("shut")}}});
    Validator(GetSystem<ContentLibrary>()).Check({"Open", "None", "Shut"});
    // Only the template that names an animation absent from its own list is reported with this
    // message, and only once.
    EXPECT_EQ(game.TakeErrors(R"(Shut.json: Shut: there is no animation "shut")"), 1);
}

}
}
