/*
 * Plays tweens and sequences in a headless game and checks values, callbacks and lifetimes at
 * chosen frames. A frame lasts 1/60 s, so a count of steps stands for a time: 30 frames are half a
 * second. Callbacks append words to one string, which shows both that they ran and in what order.
 * Where a test needs a finished state it often steps one frame more than the duration, while
 * values in between are compared at the exact frame.
 */
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

class Tweening : public testing::Test {
protected:
    // The word is copied into the callback, but the notes are reached through the fixture, so the
    // callback must not run after the test has ended.
    std::function<void()> Note(std::string word) {
        return [this, word] { notes += word + " "; };
    }
    float X() const { return object->Position().x; }

    HeadlessGame game;
    Ref<SceneObject> object = CreateObject("object");
    std::string notes;
};

// Each case is a curve, a progress and the expected value; OutQuad at 0.25, for one, is 1 - 0.75 *
// 0.75 = 0.4375. Back and elastic curves may leave the range 0 to 1. A value outside the enum
// falls back to linear, so 0.3 stays 0.3.
TEST(Easing, CurvesMatchTheStandardEquations) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.25f, 0.4375f},     {Ease::InOutCubic, 0.75f, 0.9375f},  {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 0.29289f},      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::OutCirc, 0.5f, 0.86603f},
        {Ease::OutElastic, 0.2f, 1.25f},     {Ease::InOutElastic, 0.4f, -0.125f}, {Ease::InBack, 0.5f, -0.08770f},
        {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.05f, 0.01547f},
        {static_cast<Ease>(99), 0.3f, 0.3f},
    };
    for (const auto& [ease, progress, expected] : cases)
        EXPECT_NEAR(ApplyEase(ease, progress), expected, 1e-4f) << EnumName(ease);
}

// The delay lasts 30 frames, so the move at frame 20 still counts and the tween starts from 4.3.
// At frame 60 it is half way in time, where the default OutQuad gives 0.75: 4.3 - 4 * 0.75 = 1.3.
// The end value is compared exactly, and y keeps the 7 that the game set.
TEST_F(Tweening, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Tween tween = Tweens::MoveX(*object, 0.3f, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    game.Step(20);
    object->SetPosition(Vec2(4.3f, 7));
    EXPECT_EQ(notes, "");
    game.Step(40);
    EXPECT_NEAR(X(), 1.3f, 1e-3f);
    game.Step(30);
    EXPECT_EQ(object->Position(), Vec3(0.3f, 7, 0));
    EXPECT_EQ(notes, "start end ");
    EXPECT_FALSE(tween.IsActive());
}

// After 80 frames the way back is a third done: 6 - 2 = 4. The 30 paused frames don't count, so
// the last check is at frame 130, a sixth into the third pass, where x is 1.
TEST_F(Tweening, LoopsPauseByIdAndGoOn) {
    const Tween tween =
        Tweens::MoveX(*object, 6, 1).SetEase(Ease::Linear).SetLoops(Tween::endless, LoopType::Yoyo).SetId("sway");
    game.Step(80);
    EXPECT_NEAR(X(), 4, 1e-3f);
    Tweens::Pause("sway");
    game.Step(30);
    EXPECT_FALSE(Tweens::IsPlaying("sway"));
    tween.Play();
    game.Step(50);
    EXPECT_NEAR(X(), 1, 1e-3f);
}

// The steps fill 4 s: move and scale from 0, a wait from 1, a move back from 3 and a callback at
// 4. The ease bends the time of the whole: at frame 119 the sequence stands at 4 * (1.983 / 4)²,
// about 0.98, just before the first move ends. At frame 179 it stands near 2.2, in the wait.
TEST_F(Tweening, ASequenceRunsItsStepsInTurnUnderItsOwnEase) {
    Sequence(*object)
        .AppendCallback(Note("first"))
        .Append(Tweens::MoveX(*object, 2, 1).OnComplete(Note("out")))
        .Join(Tweens::Scale(*object, 3, 0.5f))
        .AppendInterval(2)
        .Append(Tweens::MoveX(*object, -1, 1))
        .InsertCallback(4, Note("last"))
        .SetEase(Ease::InQuad)
        .OnComplete(Note("done"));
    game.Step(119);
    EXPECT_EQ(notes, "first ");
    EXPECT_EQ(object->LocalScale(), Vec3(3));
    game.Step(60);
    EXPECT_EQ(X(), 2);
    game.Step(61);
    EXPECT_EQ(X(), -1);
    EXPECT_EQ(notes, "first out last done ");
}

// One pass lasts 1 s, so frame 75 is a quarter into the second. Restart has gone back to 0 and is
// half way to 2, at 1; Yoyo runs backwards and is half way between 4 and 2, at 3.
TEST_F(Tweening, ALoopingSequenceRewindsItsSteps) {
    for (const auto& [type, xInSecondPass, xAtEnd] :
         {std::tuple(LoopType::Restart, 1.f, 4.f), {LoopType::Yoyo, 3.f, 0.f}}) {
        // The round before may have left the object at 4, and the first move starts from wherever
        // it stands.
        object->SetPosition(Vec2(0));
        const auto move = [&](float x) { return Tweens::MoveX(*object, x, 0.5f).SetEase(Ease::Linear); };
        Sequence(*object).Append(move(2)).Append(move(4)).SetLoops(2, type);
        game.Step(75);
        EXPECT_NEAR(X(), xInSecondPass, 1e-3f);
        game.Step(46);
        EXPECT_EQ(X(), xAtEnd);
    }
}

// Four ways to end without OnComplete: the target dies, the tied object dies, the target of a
// later step dies before that step begins, and a sequence kills itself from its own callback. The
// run of 2 s outlasts them all, so a surviving tween would have left a word.
TEST_F(Tweening, EndsQuietlyWithItsTargetItsTieOrAKillFromInside) {
    const Ref<SceneObject> doomed = CreateObject("doomed");
    Tweens::MoveX(*doomed, 1, 1).OnComplete(Note("target"));
    Tweens::MoveY(*object, 1, 1).TieTo(*doomed).OnComplete(Note("tie"));
    Sequence(*object).AppendInterval(0.5f).Append(Tweens::Scale(*doomed, 2, 1)).OnComplete(Note("step"));
    const Sequence killed(*object);
    // The callback holds a copy of the handle, which stands for the same sequence, so the kill
    // also stops the callback after it.
    killed.AppendCallback([killed] { killed.Kill(); }).AppendCallback(Note("killed"));
    game.Step(5);
    Destroy(doomed);
    game.Run(2);
    EXPECT_EQ(notes, "");
}

// Using an empty Ref fails on the first update. One error after 60 frames shows that the tween was
// ended then and not tried again, while its neighbour reaches 1.
TEST_F(Tweening, AFailingCallbackEndsOnlyItsOwnTween) {
    Tweens::MoveY(*object, 1, 1).OnUpdate([] { Ref<SceneObject>()->SetActive(false); });
    Tweens::MoveX(*object, 1, 1);
    game.Step(60);
    EXPECT_EQ(game.TakeErrors("tween"), 1);
    EXPECT_EQ(X(), 1);
}

TEST_F(Tweening, OnlyUnscaledTweensRunDuringAPauseAndCanBeAwaited) {
    Time::SetScale(0);
    Tweens::MoveY(*object, 1, 0.5f);
    // The tween is a parameter, not a capture, because a coroutine keeps its parameters alive
    // while it is suspended, but not the lambda's captures.
    const auto await = [](Tween tween) -> Routine { co_await tween.WaitForCompletion(); };
    const RoutineHandle waiting =
        object->AddComponent<Component>()->StartRoutine(await(Tweens::MoveX(*object, 1, 0.5f).IgnoreTimeScale()));
    // The unscaled move takes 30 frames: at 29 the routine still waits, and at 31 it has gone on.
    // The scaled move on y hasn't begun to move.
    game.Step(29);
    EXPECT_TRUE(waiting.IsRunning());
    game.Step(2);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(object->Position(), Vec3(1, 0, 0));
}

// The rounds restart the shake once after its end at 60 frames, which only works because it is
// kept, and once in the middle at frame 20. Either way the object must be back at its resting
// place right after Restart, or offsets would add up.
TEST_F(Tweening, AKeptShakeRestartsAndAlwaysComesBackToRest) {
    const Tween shake = Tweens::ShakePosition(*object, 1, {.strength = {0, 5}}).KeepWhenComplete();
    for (const int frames : {70, 20, 70}) {
        float reach = 0;
        for (int frame = 0; frame < frames; ++frame) {
            game.Step();
            reach = std::max(reach, std::abs(object->Position().y));
        }
        EXPECT_GT(reach, 0.5f);
        EXPECT_LE(reach, 5);
        shake.Restart();
        EXPECT_NEAR(glm::length(object->Position()), 0, 1e-4f);
    }
}

// After a quarter second the first of two jumps is at its top: x = 1, height 3. The curve, at its
// middle, weighs both control points by 3/8, so y = 2 * 4 * 3/8 = 3.
TEST_F(Tweening, JumpsCurvesAndTurnsTakeTheRightWay) {
    const Ref<SceneObject> drop = CreateObject("drop");
    Tweens::Jump(*object, {4, 0, 0}, 3, 2, 1);
    Tweens::MoveAlongCurve(*drop, {1, 4, 0}, {1, 4, 0}, {2, 0, 0}, 0.5f).SetEase(Ease::Linear);
    Tweens::Rotate(*drop, Vec3(0, 0, 300), 0.5f).SetEase(Ease::Linear);
    game.Step(15);
    EXPECT_LT(Distance(object->Position(), {1, 3}), 1e-3f);
    EXPECT_LT(Distance(drop->Position(), {1, 3}), 1e-3f);
    // From 0 to 300 the short way is 60 degrees backwards, so half way reads 330 and not 150.
    EXPECT_NEAR(drop->Angle(), 330, 0.01f);
    game.Step(45);
    EXPECT_EQ(object->Position(), Vec3(4, 0, 0));
    EXPECT_EQ(drop->Position(), Vec3(2, 0, 0));
}

// Under a parent turned by 90, a local angle of 30 is 120 in the world, while the world turn has
// to end at 30 whatever the parent's angle.
TEST_F(Tweening, WorldAndLocalTurnsEndInTheirOwnSpace) {
    object->SetAngle(90);
    const Ref<SceneObject> inWorld = CreateObject("in world");
    const Ref<SceneObject> inParent = CreateObject("in parent");
    inWorld->SetParent(object);
    inParent->SetParent(object);
    Tweens::Rotate(*inWorld, Vec3(0, 0, 30), 0.5f);
    Tweens::LocalRotate(*inParent, Vec3(0, 0, 30), 0.5f);
    game.Step(31);
    EXPECT_NEAR(inWorld->Angle(), 30, 0.01f);
    EXPECT_NEAR(inParent->LocalAngle(), 30, 0.01f);
    EXPECT_NEAR(inParent->Angle(), 120, 0.01f);
}

// Tint and Fade both write the image's colour. At frame 30 the linear tint is half way from white
// to black, so red is 0.5, but alpha belongs to the later Fade and is 0.
TEST_F(Tweening, InterfaceTweensShareAnImageAndTheNewestWins) {
    Image& image = *object->AddComponent<Image>();
    RectTransform& rect = image.GetRectTransform();
    Tweens::Tint(image, Color::Black(), 1).SetEase(Ease::Linear);
    Tweens::Fade(image, 0, 0.5f);
    Tweens::Fill(image, 0.25f, 0.5f);
    Tweens::Resize(rect, {80, 60}, 0.5f);
    Tweens::AnchoredMoveX(rect, 30, 0.5f);
    game.Step(30);
    EXPECT_NEAR(image.color.r, 0.5f, 1e-3f);
    EXPECT_EQ(image.color.a, 0);
    EXPECT_EQ(image.FillAmount(), 0.25f);
    EXPECT_EQ(rect.SizeDelta(), Vec2(80, 60));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(30, 0));
}

}
}
