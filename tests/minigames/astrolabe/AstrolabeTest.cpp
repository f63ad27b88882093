/*
 * Plays the astrolabe minigame through simulated mouse, keyboard and gamepad input and checks its
 * rounds, hints, dragging and sounds. The fixture enters the minigame and then holds its manager
 * and controller, whose state the tests read and sometimes set by hand. A round has two phases:
 * turning the disk to the angle of goalsNormalPlace sets pointerTime, and turning the pointer to
 * the angle of goalsPointerPlace then completes the round. The last test needs no running minigame
 * and puts a template held in memory through the content check.
 */
#include "characters/CharacterInputManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "minigames/astrolabe/AstrolabeController.h"
#include "minigames/astrolabe/AstrolabeGameManager.h"
#include "minigames/astrolabe/AstrolabeHelpSystem.h"
#include "minigames/astrolabe/AstrolabeUI.h"
#include "minigames/framework/MinigameDef.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/help/MinigameHelpAction.h"
#include "minigames/help/MinigameHelpManager.h"
#include "support/StartedGame.h"
#include "support/players/minigames/MinigamePlayer.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// Distances from the astrolabe's centre.
constexpr float onDisk = 2;
constexpr float onPointer = 3.7f;
constexpr float outside = 6;

// Each test gets a newly entered minigame, since gtest builds a new fixture object and calls SetUp
// for every one.
class Astrolabe : public testing::Test {
protected:
    /// With the scene's own configuration, which has five rounds.
    void SetUp() override {
        MinigameManager::Instance()->Enter(Content::Load<MinigameDef>("Assets/Minigames/Astrolabe"), nullptr);
        ASSERT_TRUE(game.RunUntil(MinigamePlayer::IsMinigameRunning));
        // This second passes before the references are taken, so the tests find the first round
        // already laid out.
        game.Run(1);
        manager = AstrolabeGameManager::Instance();
        round = manager->controller;
    }

    // Gives a screen point by way of the camera, so a drag between two angles means the same turn
    // at any distance: from 10 to 40 is 30 degrees.
    Vec2 At(float distance, float angle) const {
        return Camera::Main()->WorldToScreenPoint(round->astrolabeBody->Position2D() + DirectionOf(angle) * distance);
    }
    // Leaves the button down; the drag lasts until the test calls ReleaseMouse.
    void Grab(Vec2 point) {
        game.hands.PressMouse(point);
        game.Step(2);
    }
    // Sets the angle without any input, then lets a tenth of a second pass for the round to notice
    // a match.
    void Turn(SceneObject& part, float angle) {
        part.SetAngle(angle);
        game.Run(0.1f);
    }
    static bool Shows(std::string_view hint) {
        return bool(MinigameHelpManager::Instance()->GetHelpAction(hint)->hand);
    }
    static std::string Label() { return FindComponent<AstrolabeUI>()->roundText->GetText(); }

    // Declared before the references, so it is built first and torn down last.
    StartedGame game{{.region = "Yard"}};
    Ref<AstrolabeGameManager> manager;
    Ref<AstrolabeController> round;
};

TEST_F(Astrolabe, RoundsGrowToThreeGoalsAndAreSolvedByTheDrawnAngles) {
    EXPECT_EQ(game.CountLogged("Overridando config"), 1);
    int completed = 0;
    for (const int goals : {1, 2, 3, 3, 3}) {
        // The label counts completed rounds, so the first pass expects 0/5 and the last 4/5, which
        // leaves 5/5 for the check after the loop.
        EXPECT_EQ(Label(), fmt::format("Round: {}/5", completed++));
        EXPECT_EQ(round->goalsNormalPlace->ChildCount(), goals);
        // The set drops repeats, so two goals on the same star position would make it smaller than
        // the number of goals.
        EXPECT_EQ(Count(std::set(round->starsPostionUsed.begin(), round->starsPostionUsed.end())), goals);
        Turn(*round->astrolabeBody, round->goalsNormalPlace->Angle());
        ASSERT_TRUE(manager->pointerTime);
        Turn(*round->astrolabePointer, round->goalsPointerPlace->Angle());
        // A completed round cannot be undone, and where it leaves the disk has no bearing on the next.
        Turn(*round->astrolabeBody, 123);
        // The next pass reads the label and goals of the following round, which must have replaced
        // this one by then.
        game.Run(2.1f);
    }
    EXPECT_EQ(Label(), "Round: 5/5");
    EXPECT_TRUE(MinigameManager::Instance()->minigameCompleted);
}

TEST_F(Astrolabe, HintsFollowThePhaseAndLeavingAGoalGoesBackToTheDisk) {
    EXPECT_TRUE(Shows("RotateDisk"));
    const float solution = round->goalsNormalPlace->Angle();
    Grab(At(onDisk, 0));
    // A round may begin with another star on the goal, which uses the pointer's first hint up.
    manager->helpSystem->pointerInitialHelp = false;
    // The grab was at angle 0, so letting go at the solution turns the disk by just that angle.
    game.hands.MoveMouse(At(onDisk, solution));
    game.hands.ReleaseMouse();
    game.Run(0.1f);
    EXPECT_TRUE(manager->pointerTime);
    EXPECT_FALSE(Shows("RotateDisk"));
    EXPECT_TRUE(Shows("RotatePointer"));

    Grab(At(onDisk, 0));
    game.hands.MoveMouse(At(onDisk, 20));
    game.hands.ReleaseMouse();
    // Half a second longer than the configured wait, so the disk's hint has had time to come back.
    game.Run(manager->config->timeHelpSystem + 0.5f);
    EXPECT_FALSE(manager->pointerTime);
    EXPECT_TRUE(Shows("RotateDisk"));
    EXPECT_FALSE(Shows("RotatePointer"));
}

TEST_F(Astrolabe, ADragTurnsOnlyWhatItBeganOnAndOnlyWhileOverIt) {
    Grab(At(onDisk, 10));
    game.hands.MoveMouse(At(onDisk, 40));
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying("rotateAstrolab"));
    game.hands.MoveMouse(At(onPointer, 70));
    game.hands.MoveMouse(At(onPointer, 90));
    EXPECT_NEAR(round->astrolabeBody->Angle(), 30, 0.5f);
    EXPECT_EQ(round->astrolabePointer->Angle(), 0);

    // The drag keeps its reference from the grab at 10: back over the disk at 100 it gives 90,
    // although the stretch over the pointer moved nothing.
    game.hands.MoveMouse(At(onDisk, 100));
    EXPECT_NEAR(round->astrolabeBody->Angle(), 90, 0.5f);
    game.hands.ReleaseMouse();
    game.Step(2);
    EXPECT_FALSE(AudioManager::Instance()->IsPlaying("rotateAstrolab"));
}

TEST_F(Astrolabe, ADragFromOutsideTakesHoldWithoutAJump) {
    Grab(At(outside, 180));
    game.hands.MoveMouse(At(onPointer, 180));
    // The hold begins at 180, where the mouse came over the pointer, so 205 gives 25. Measuring
    // from zero would give 205.
    game.hands.MoveMouse(At(onPointer, 205));
    EXPECT_NEAR(round->astrolabePointer->Angle(), 25, 0.5f);
}

TEST_F(Astrolabe, AQuickClickLeavesNoDragBehind) {
    game.hands.Click(At(onDisk, 0));
    game.Step(2);
    game.hands.MoveMouse(At(onDisk, 40));
    game.hands.MoveMouse(At(onDisk, 80));
    EXPECT_EQ(round->astrolabeBody->Angle(), 0);
}

TEST_F(Astrolabe, KeysHeldWhileTheMapReturnsLeaveNoStickTurnBehind) {
    // The map comes back, as after a scene load or the pause menu, with a key still held and a gamepad as the last
    // device used: the held key is reported as if by a stick. Once the keyboard is current again, letting go of the
    // key must end that turn, or the disk is pulled back to the key's angle and no drag can take hold.
    const auto input = CharacterInputManager::FindInputService();
    Gamepad& pad = game.hands.PlugInGamepad();
    game.hands.Press(Key::A);
    game.Step(2);
    game.hands.Tap(pad.buttonWest);
    game.Step();
    input->SetCurrentActionMap(input->Controls().UI());
    input->SetCurrentActionMap(input->Controls().RotationMinigames());
    game.Step();
    // Any key press will do to make the keyboard the current device again; this one is not the
    // held key.
    game.hands.Tap(Key::F);
    game.Step();
    game.hands.Release(Key::A);
    game.Run(0.1f);
    const float rest = round->astrolabeBody->Angle();
    game.Run(1);
    // Compared exactly, because even a slow pull during that second would show as a difference.
    EXPECT_EQ(round->astrolabeBody->Angle(), rest);

    Grab(At(onDisk, 10));
    game.hands.MoveMouse(At(onDisk, 40));
    // The rest angle is not known beforehand, so only the turn from it is checked: 40 less 10.
    EXPECT_NEAR(DeltaAngle(rest, round->astrolabeBody->Angle()), 30, 0.5f);
}

TEST_F(Astrolabe, TheTurningSoundOfThePartThatTheKeysTurnPlaysOnWhileTheOtherRests) {
    AudioManager& audio = *AudioManager::Instance();
    for (const bool isPointersTurn : {false, true}) {
        SCOPED_TRACE(isPointersTurn ? "the pointer" : "the disk");
        const std::string_view turning = isPointersTurn ? "rotatePointer" : "rotateAstrolab";
        const std::string_view resting = isPointersTurn ? "rotateAstrolab" : "rotatePointer";
        // Sets the phase by hand, so the keys turn the pointer without the disk having to be
        // solved first.
        manager->pointerTime = isPointersTurn;
        game.hands.Press(Key::RightArrow);
        game.Step(3);
        const Ref<AudioSource> sound = audio.GetAudioSource(turning);
        ASSERT_TRUE(sound);
        const float begun = audio.GetCurrentTime(turning);
        game.Run(0.2f);
        EXPECT_EQ(audio.GetAudioSource(turning), sound);
        // A sound started afresh on each frame would stay near its beginning. One that plays on
        // gains about 0.2 seconds here.
        EXPECT_GT(audio.GetCurrentTime(turning) - begun, 0.15f);
        EXPECT_FALSE(audio.IsPlaying(resting));
        game.hands.Release(Key::RightArrow);
        game.Step(2);
        EXPECT_FALSE(audio.IsPlaying(turning));
    }
}

TEST_F(Astrolabe, MoreGoalsThanStarsDoNotHangTheRound) {
    // One goal more than there are stars: a draw that looked for an unused star for each goal
    // would never finish.
    round->totalPositions = Count(round->starsNormalPosition) + 1;
    round->GenerateNewRound();
    Turn(*round->astrolabeBody, round->goalsNormalPlace->Angle());
    EXPECT_TRUE(manager->pointerTime);
}

TEST(AstrolabeContent, TheCheckRejectsTooFewStarsForTheLaterRounds) {
    // Two star positions are too few, because a round can have three goals.
    HeadlessGame game({.files = {{"Templates/Few.json", R"({"type": "Template", "components":
        {"AstrolabeController": {"starsNormalPosition": [".", "."]}}})"}}});
    Validator(GetSystem<ContentLibrary>()).Check({"Templates/Few"});
    EXPECT_EQ(game.TakeErrors("more goals than there are star positions"), 1);
}

}
}
