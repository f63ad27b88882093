/*
 * Plays the minigame in which a sphere full of keys and urchins is turned beneath an avatar. The
 * round tests bring single pins to the avatar, push the stick or press keys, and check placement,
 * drift, hits, restarts and the ending through the manager and its placer. The last part plays
 * whole rounds through a simulated beginner, who looks at the scene, picks a course and holds it
 * on the arrows or a gamepad, over several random seeds. Pins are replaced after a hit, so code
 * that goes on past one has to look them up again.
 */
#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/MinigameVisit.h"
#include "minigames/framework/MinigameEndingController.h"
#include "minigames/riddlebook/RBookGoalController.h"
#include "minigames/riddlebook/RBookHologramPointsPlacer.h"
#include "minigames/riddlebook/RBookInterface.h"
#include "minigames/riddlebook/RBookManager.h"
#include "minigames/riddlebook/RBookObstacleController.h"
#include "minigames/riddlebook/RBookPlayerContoller.h"
#include "support/ScreenPoints.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class RiddleBookRound : public testing::Test {
protected:
    // Searches the scene at each call, so after a new placement it returns the new pins and not
    // the destroyed ones.
    static auto Obstacles() { return FindComponents<RBookObstacleController>(); }
    static auto Goals() { return FindComponents<RBookGoalController>(); }

    /// Brings something onto the avatar for a moment.
    void Touch(const Ref<RBookPin>& pin) {
        // The place is kept so that the pin can go back after three frames of contact. Three more
        // frames then pass with the pin away from the avatar.
        const Vec3 place = pin->Owner().Position();
        pin->Owner().SetPosition(placer->player->Position());
        game.Step(3);
        pin->Owner().SetPosition(place);
        game.Step(3);
    }
    void TakeHit() {
        // Urchins do no harm before the first input, so a key has to be tapped before the touch
        // can count as a hit.
        game.hands.Tap(Key::D);
        Touch(Obstacles().front());
        ASSERT_FALSE(manager->CanInteract());
    }
    void ExpectFreshPlacement() const {
        const auto pins = FindComponents<RBookPin>();
        EXPECT_EQ(Count(Obstacles()), manager->config->totalObstacles);
        EXPECT_EQ(Count(Goals()), manager->config->totalGoals);
        EXPECT_EQ(Count(FindComponents<LineRenderer>()), Count(pins));
        for (const Ref<RBookPin>& pin : pins) {
            const Vec3 outwards = pin->Owner().Position() - placer->center->Position();
            // A pin must stand on the surface with its own up axis pointing away from the centre.
            // With a radius of 2 and a pin at (2, 0, 0) from the centre, its rotation must carry
            // (0, 2, 0) to that point.
            EXPECT_LT(glm::distance(pin->Owner().Rotation() * Vec3(0, placer->radius, 0), outwards), 0.01f);
            EXPECT_GE(glm::distance(pin->Owner().Position(), placer->player->Position()), placer->clearance);
        }
    }

    // Members are initialised in the order they are declared: the visit has to bring up the
    // minigame before the manager is fetched, and the placer and the stick are read from the
    // manager.
    MinigameVisit game{"RiddleBook"};
    Ref<RBookManager> manager = RBookManager::Instance();
    Ref<RBookHologramPointsPlacer> placer = manager->pointsPlacer;
    Ref<RBookPlayerContoller> stick = manager->playerController;
};

TEST_F(RiddleBookRound, ObstaclesWaitHarmlesslyForTheFirstInputAndThenDriftOverTheSurface) {
    ExpectFreshPlacement();
    const Ref<RBookObstacleController> obstacle = Obstacles().back();
    const Vec3 place = obstacle->Owner().Position();
    Touch(obstacle);
    game.Run(2);
    EXPECT_TRUE(manager->CanInteract());
    EXPECT_LT(glm::distance(obstacle->Owner().Position(), place), 0.001f);

    game.hands.Tap(Key::D);
    // The urchin's parent is what turns, so the drift is read from the parent's rotation and not
    // from the urchin's own.
    const Quat before = obstacle->father->LocalRotation();
    const float speed = obstacle->moveSpeed;
    game.Step(6);
    // Leaves only the turn made since `before`. Six frames are a tenth of a second, so a speed of
    // 20 degrees per second gives a turn of 2 degrees.
    const Quat turn = glm::inverse(before) * obstacle->father->LocalRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), speed / 10, 0.03f);
    for (const Ref<RBookObstacleController>& each : Obstacles()) {
        EXPECT_GE(each->moveSpeed, manager->config->obstaclesMinSpeed);
        EXPECT_LE(each->moveSpeed, manager->config->obstaclesMaxSpeed);
        // The near side is where z is below 0, and the material has to follow an urchin as it
        // drifts from one side to the other.
        EXPECT_EQ(each->GetComponentInChildren<Renderer>()->material,
                  each->Owner().Position().z < 0 ? each->frontMaterial : each->backMaterial);
    }
}

TEST_F(RiddleBookRound, StickTurnsTheSphereAboutTheWorldsAxesUntilItIsLetGo) {
    // With no pins left, nothing can be hit while the sphere turns, and a hit would turn it back.
    placer->Clear();
    EXPECT_THAT(game.ShownHints(), ElementsAre("rotate"));
    const RectTransform& knob = RectTransform::Of(stick->Owner());
    const Vec2 rest = ScreenPointOf(stick->Owner());
    for (const auto& [push, axis] : {std::pair(Vec2(1, 0), Vec3(0, 1, 0)), std::pair(Vec2(0, 1), Vec3(-1, 0, 0))}) {
        game.hands.PressMouse(rest);
        // The pointer goes twice as far as the knob may, to show that the knob stops at its range.
        // The scale factor turns canvas units into screen pixels.
        game.hands.MoveMouse(rest + push * 2.f * stick->MovementRange() * Canvas::ScaleFactor());
        EXPECT_LT(Distance(knob.AnchoredPosition(), push * stick->MovementRange()), 0.1f);
        // Multiplying from the left turns the sphere about the world's axes. The second push
        // starts from a sphere that is already turned, where a turn about the sphere's own axes
        // would end elsewhere. The 120 frames are the two seconds in the angle.
        const Quat expected = AngleAxis(2 * stick->rotateSpeed, axis) * stick->sphereObj->Rotation();
        game.Step(120);
        game.hands.ReleaseMouse();
        game.Run(1);
        // A quaternion and its negative are the same rotation, hence the absolute value. The bound
        // allows an error of about 1.6 degrees. The second that passed after the release also
        // shows that the sphere has stopped.
        EXPECT_GT(std::abs(glm::dot(stick->sphereObj->Rotation(), expected)), 0.9999f);
        EXPECT_LT(Distance(knob.AnchoredPosition(), Vec2(0)), 0.1f);
    }
    EXPECT_THAT(game.ShownHints(), IsEmpty());
    game.Run(manager->config->timeHelpSystem);
    EXPECT_THAT(game.ShownHints(), ElementsAre("rotate"));
    EXPECT_LT(glm::distance(stick->sphereObj->WorldScale(), Vec3(1)), 0.001f);
}

TEST_F(RiddleBookRound, HitForfeitsTheGoalsTurnsTheSphereBackAndPlacesEverythingAnew) {
    const Quat start = stick->sphereObj->Rotation();
    const Ref<RBookGoalController> goal = Goals().front();
    const Text& counter = *FindComponent<RBookGoalCounter>()->label;
    const auto counted = [this](int keys) { return fmt::format("Keys: {}/{}", keys, manager->config->totalGoals); };
    game.Step();
    EXPECT_EQ(counter.GetText(), counted(0));
    // The same key is touched twice and must count once.
    Touch(goal);
    Touch(goal);
    EXPECT_EQ(manager->totalConquestGoals, 1);
    EXPECT_EQ(counter.GetText(), counted(1));
    // Turns the sphere away from its start, so that the check for the turn back has something to
    // prove.
    game.hands.Hold(Key::W, 0.2f);
    TakeHit();
    // Looks in between the clearing and the new placement: the count is back at zero, no key is in
    // the scene and the urchins' material is fully transparent.
    game.Run(1.55f);
    EXPECT_EQ(manager->totalConquestGoals, 0);
    EXPECT_EQ(counter.GetText(), counted(0));
    EXPECT_FALSE(FindObject("KeyCard"));
    EXPECT_EQ(Obstacles().front()->frontMaterial->color.a, 0);

    ASSERT_TRUE(game.RunUntil([this] { return manager->CanInteract(); }, 2));
    game.Run(0.5f);
    // The handle is empty because the old key was destroyed; the keys found now are new ones.
    EXPECT_FALSE(goal);
    EXPECT_TRUE(FindObject("KeyCard"));
    EXPECT_TRUE(manager->playerInvencible);
    EXPECT_EQ(Obstacles().front()->frontMaterial->color.a, 1);
    EXPECT_GT(std::abs(glm::dot(stick->sphereObj->Rotation(), start)), 0.99999f);
    ExpectFreshPlacement();
}

TEST_F(RiddleBookRound, RoundWonSoonAfterAnEarlyRestartStaysWon) {
    TakeHit();
    const Ref<RBookGoalController> oldGoal = Goals().front();
    // Waits only until the old keys are gone, so that the click on the prompt restarts the round
    // before it would open by itself.
    ASSERT_TRUE(game.RunUntil([&] { return !oldGoal; }));
    game.hands.Click(ScreenPointOf("StartPrompt"));
    ASSERT_TRUE(manager->CanInteract());
    for (const Ref<RBookGoalController>& goal : Goals())
        Touch(goal);
    // Checks after every frame from here on, so that anything left over from the hit that reopens
    // play, even for one frame, fails the test.
    game.afterFrame = [this] { ASSERT_FALSE(manager->CanInteract()); };
    // The ending must start between 0.2 s before and 0.1 s after the configured time, counted from
    // the end of the last touch.
    game.Run(manager->config->timeToEnd - 0.2f);
    EXPECT_FALSE(manager->minigameEnd->gameEnding);
    game.Run(0.3f);
    EXPECT_TRUE(manager->minigameEnd->gameEnding);
}

TEST_F(RiddleBookRound, StrayObstacleRemovesItselfAndATinySphereDoesNotHangThePlacement) {
    // Spawned on its own and not by the placer, the urchin must be gone within two frames.
    const Ref<SceneObject> stray = game.Spawn("Templates/Minigames/RiddleBook/Urchin");
    game.Step(2);
    EXPECT_FALSE(stray);

    // With the avatar at the centre, every spot on the surface is just 0.5 away from it. Where the
    // clearance asks for more, no spot will do, so the search has to give up and still place all
    // the keys.
    placer->radius = 0.5f;
    placer->player->SetPosition(placer->center->Position());
    placer->ResetPlacers();
    EXPECT_EQ(Count(Goals()), manager->config->totalGoals);
}

TEST(RiddleBookSphere, IsRejectedWhenTooSmall) {
    HeadlessGame game({.files = {{"Templates/Tiny.json", R"({"type": "Template", "components": {
        "RBookHologramPointsPlacer": {"center": ".", "radius": 0.7,
            "obstaclePrefab": "Templates/Minigames/RiddleBook/Urchin",
            "goalPrefab": "Templates/Minigames/RiddleBook/Key"}}})"}}});
    Validator(GetSystem<ContentLibrary>()).Check({"Templates/Tiny"});
    EXPECT_EQ(game.TakeErrors("too small"), 1);
}

/// A first-time player at the arrows or a gamepad's stick. It heads for the nearest key that it has not got, and
/// swerves only from the urchins on the near side, taking them to stand where they are.
class Newcomer {
public:
    // A null pad means the arrow keys. Neither the hands nor the pad is owned, so both must
    // outlive the player, who may be made only once the minigame runs, as the manager is fetched
    // then.
    Newcomer(Hands& hands, Gamepad* pad) : hands(hands), pad(pad) {}

    /// The way it would go, from what it sees now.
    Vec2 Look() const {
        constexpr float lookAhead = 0.6f;
        constexpr float berth = 0.6f;
        const RBookHologramPointsPlacer& placer = *manager->pointsPlacer;
        const Vec3 center = placer.center->Position();
        // The sphere turns and the avatar stays, but the sum is easier the other way round: the
        // avatar is turned about the centre against the sphere. A push to the right turns the
        // sphere about +y, so here the avatar goes about -y.
        const auto avatarAfter = [&](Vec2 course, float seconds) {
            const Vec3 turn = Vec3(course.y, -course.x, 0) * manager->playerController->rotateSpeed * seconds;
            return FromEuler(turn) * (placer.player->Position() - center) + center;
        };
        const auto goals = placer.center->GetComponentsInChildren<RBookGoalController>();
        // Keys already taken count as infinitely far, so one is chosen only when no other is left.
        // There must be at least one key, since the minimum of an empty range is undefined.
        const auto target = std::ranges::min(goals, {}, [&](const Ref<RBookGoalController>& goal) {
            return goal->hasActivate ? std::numeric_limits<float>::max()
                                     : glm::distance(goal->Owner().Position(), placer.player->Position());
        });
        const auto urchins = placer.center->GetComponentsInChildren<RBookObstacleController>();
        const auto safe = [&](Vec2 course) {
            return std::ranges::none_of(urchins, [&](const Ref<RBookObstacleController>& urchin) {
                // Tries the course about every 0.1 s, beginning with the present moment, so an
                // urchin already within the berth rules out every course.
                for (float seconds = 0; seconds < lookAhead; seconds += 0.1f) {
                    if (urchin->IsInFront() &&
                        glm::distance(avatarAfter(course, seconds), urchin->Owner().Position()) < berth)
                        return true;
                }
                return false;
            });
        };
        // Stays zero when no course is safe, and the player then stands still.
        Vec2 best(0);
        float nearest = std::numeric_limits<float>::max();
        for (const Vec2& course :
             {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1), Vec2(-1, 1), Vec2(-1, 0), Vec2(-1, -1), Vec2(0, -1), Vec2(1, -1)}) {
            // Normalised so that a diagonal such as (1, 1) is judged at the same speed as a
            // straight course and does not win by its length.
            const float distance = glm::distance(avatarAfter(Normalized(course), 0.3f), target->Owner().Position());
            if (distance < nearest && safe(Normalized(course))) {
                nearest = distance;
                best = course;
            }
        }
        return best;
    }

    void Hold(Vec2 course) {
        if (pad) {
            // Standing still is passed on as it is, because a zero vector has no direction to
            // normalise.
            hands.Tilt(pad->leftStick, course == Vec2(0) ? course : Normalized(course));
            return;
        }
        // Only keys whose state changes are touched: going from (1, 0) to (1, 1) leaves the right
        // arrow down and presses the up arrow.
        Set(Key::RightArrow, held.x > 0, course.x > 0);
        Set(Key::LeftArrow, held.x < 0, course.x < 0);
        Set(Key::UpArrow, held.y > 0, course.y > 0);
        Set(Key::DownArrow, held.y < 0, course.y < 0);
        held = course;
    }

private:
    void Set(Key key, bool wasDown, bool down) {
        if (down && !wasDown)
            hands.Press(key);
        else if (wasDown && !down)
            hands.Release(key);
    }

    Hands& hands;
    Gamepad* pad;
    Ref<RBookManager> manager = RBookManager::Instance();
    Vec2 held{0};
};

class RiddleBookNewcomer : public testing::TestWithParam<std::tuple<Device, int>> {};

// Between a look at the globe and each press it lets go and looks down for the keys, and meanwhile the urchins go on.
TEST_P(RiddleBookNewcomer, WhoLooksDownForTheKeysBeforeEachPressGetsEveryKeyWithinAFewTries) {
    constexpr float findingTheKeys = 2;
    constexpr float pressing = 0.8f;
    constexpr int tries = 3;
    constexpr float patience = 180;
    const auto [device, seed] = GetParam();
    StartedGame game({.region = "Yard"}, {.seed = static_cast<std::uint64_t>(seed)});
    // The pad is plugged in before the minigame is entered, and stays null for the keyboard runs.
    Gamepad* pad = device == Device::Gamepad ? &game.hands.PlugInGamepad() : nullptr;
    MinigameManager::Instance()->Enter(Content::Load<MinigameDef>("Assets/Minigames/RiddleBook"),
                                       Content::Load<Template>("Templates/Minigames/RiddleBook/QuestConfig"));
    ASSERT_TRUE(game.RunUntil(MinigamePlayer::IsMinigameRunning));
    const Ref<RBookManager> manager = RBookManager::Instance();
    Newcomer newcomer(game.hands, pad);
    int lost = 0;
    const float givesUp = Time::Now() + patience;
    while (manager->totalConquestGoals < manager->config->totalGoals && lost < tries) {
        ASSERT_LT(Time::Now(), givesUp) << "still at sea";
        // The course is chosen before the two seconds without input, so it is already old when it
        // is held. One round takes 2.8 s, which leaves room for some 64 presses within the
        // patience.
        const Vec2 course = newcomer.Look();
        newcomer.Hold(Vec2(0));
        game.Run(findingTheKeys);
        newcomer.Hold(course);
        game.Run(pressing);
        // Play is also closed after a win, so only a stop with keys still missing counts as a lost
        // try.
        if (!manager->CanInteract() && manager->totalConquestGoals < manager->config->totalGoals) {
            ++lost;
            newcomer.Hold(Vec2(0));
            ASSERT_TRUE(game.RunUntil([&] { return manager->CanInteract(); }, 5));
        }
    }
    // The loop also ends after the third loss, so fewer losses than tries means that every key was
    // taken.
    EXPECT_LT(lost, tries);
}

// Range leaves out its end, so each device plays the seeds 1 to 8, sixteen runs in all.
INSTANTIATE_TEST_SUITE_P(, RiddleBookNewcomer,
                         testing::Combine(testing::Values(Device::Keyboard, Device::Gamepad), testing::Range(1, 9)),
                         [](const auto& info) {
                             const bool pad = std::get<0>(info.param) == Device::Gamepad;
                             // Gives names such as Keys_1 and Gamepad_8; they must be unique and
                             // hold only letters, digits and underscores.
                             return fmt::format("{}_{}", pad ? "Gamepad" : "Keys", std::get<1>(info.param));
                         });

}
}
