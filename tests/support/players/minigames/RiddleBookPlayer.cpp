/*
 * Steers through the riddle book by looking a fraction of a second ahead. Each move scores eight
 * courses with Cost, holds the cheapest through Steer for a few frames and then chooses again. The
 * held course is the only state kept between moves, and Steer compares the new course with it to
 * send just the changes to the device.
 */
#include "engine/ui/Canvas.h"
#include "minigames/riddlebook/RBookGoalController.h"
#include "minigames/riddlebook/RBookHologramPointsPlacer.h"
#include "minigames/riddlebook/RBookManager.h"
#include "minigames/riddlebook/RBookObstacleController.h"
#include "minigames/riddlebook/RBookPlayerContoller.h"
#include "support/ScreenPoints.h"
#include "support/players/minigames/MinigamePlayer.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

/// Of the eight directions, takes the one that gets nearest to a goal without grazing an obstacle.
class RiddleBookPlayer : public MinigamePlayer {
public:
    using MinigamePlayer::MinigamePlayer;

    void MakeMove() override {
        constexpr int framesPerMove = 4;
        if (!manager->CanInteract())
            return LetGo();
        const std::vector<Vec2> courses = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
        // Courses are normalized for the scoring, so that a diagonal gains no extra speed over a
        // straight one.
        Steer(std::ranges::min(courses, {}, [this](Vec2 course) { return Cost(Normalized(course)); }));
        seat.game.Step(framesPerMove);
    }

    // A zero course releases whatever is held; when nothing is held, Steer returns at once.
    void LetGo() override { Steer(Vec2(0)); }
    void Leave() override { seat.Work(Key::Escape, "start", *manager->timelabBtn); }

private:
    // The cost is the distance to the nearest unactivated goal after 0.2 seconds, plus 20 for each
    // unit by which an obstacle comes closer than 0.75. An obstacle 0.5 away at one of the three
    // moments adds 20 * 0.25 = 5.
    float Cost(Vec2 course) const {
        constexpr float berth = 0.75f;
        constexpr float dread = 20;
        const RBookHologramPointsPlacer& placer = *manager->pointsPlacer;
        const Vec3 center = placer.center->Position();
        // Seen from the sphere, it is the avatar that travels.
        const auto avatarAfter = [&](float seconds) {
            const Vec3 turn = Vec3(course.y, -course.x, 0) * manager->playerController->rotateSpeed * seconds;
            return FromEuler(turn) * (placer.player->Position() - center);
        };
        // With no goal left the cost stays at this maximum, which the penalties are too small to
        // change, so all courses tie and the first one is taken.
        float cost = std::numeric_limits<float>::max();
        for (const Ref<RBookGoalController>& goal : placer.center->GetComponentsInChildren<RBookGoalController>()) {
            if (!goal->hasActivate)
                cost = std::min(cost, glm::distance(avatarAfter(0.2f), goal->Owner().Position() - center));
        }
        for (const auto& obstacle : placer.center->GetComponentsInChildren<RBookObstacleController>()) {
            // The obstacle is carried around the center to where it will be at the same moment as
            // the avatar, so a crossing is judged by time as well as place.
            const Vec3 axis = obstacle->father->Rotation() * obstacle->direction;
            for (const float seconds : {0.1f, 0.25f, 0.4f}) {
                const Vec3 place =
                    AngleAxis(obstacle->moveSpeed * seconds, axis) * (obstacle->Owner().Position() - center);
                cost += dread * std::max(0.f, berth - glm::distance(avatarAfter(seconds), place));
            }
        }
        return cost;
    }

    void Steer(Vec2 course) {
        const Vec2 before = std::exchange(held, course);
        if (course == before)
            return;
        if (seat.device == Device::Gamepad) {
            seat.hands.Tilt(seat.pad->leftStick, Normalized(course));
        } else if (seat.device == Device::Keyboard) {
            // The arrows, which the opening words name.
            SetKey(Key::RightArrow, before.x > 0, course.x > 0);
            SetKey(Key::LeftArrow, before.x < 0, course.x < 0);
            SetKey(Key::UpArrow, before.y > 0, course.y > 0);
            SetKey(Key::DownArrow, before.y < 0, course.y < 0);
        } else if (course == Vec2(0)) {
            seat.hands.LiftFinger();
        } else {
            // A new touch starts at the rest point and then moves off it; a finger already down
            // goes straight to the new point.
            const RBookPlayerContoller& knob = *manager->playerController;
            const Vec2 rest = ScreenPointOf(*knob.Owner().Parent());
            if (before == Vec2(0))
                seat.hands.PutFinger(rest);
            seat.hands.PutFinger(rest + course * knob.MovementRange() * Canvas::ScaleFactor());
        }
    }

    // Only changes are sent: going from up and right to right alone releases the up arrow and
    // leaves the right one held.
    void SetKey(Key key, bool wasDown, bool down) {
        if (down && !wasDown)
            seat.hands.Press(key);
        else if (wasDown && !down)
            seat.hands.Release(key);
    }

    Ref<RBookManager> manager = RBookManager::Instance();
    Vec2 held{0};
};

}

std::unique_ptr<MinigamePlayer> PlayRiddleBook(const Seat& seat) {
    return std::make_unique<RiddleBookPlayer>(seat);
}

}
