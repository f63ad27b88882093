/*
 * Plays the hoverboard minigame one lane change at a time. Each move reads the board's lane, tests
 * it and its neighbours against the obstacles' present positions, and gives a single input toward
 * the first open lane. Nothing is remembered between moves, so every decision is made afresh from
 * the scene.
 */
#include "engine/physics/Collider2D.h"
#include "minigames/hoverboard/HoverboardManager.h"
#include "minigames/hoverboard/HoverboardObstacle.h"
#include "minigames/hoverboard/HoverboardPlayerController.h"
#include "support/players/minigames/MinigamePlayer.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

/// Steers for the nearest lane that the next row of obstacles leaves open.
class HoverboardPlayer : public MinigamePlayer {
public:
    using MinigamePlayer::MinigamePlayer;

    void MakeMove() override {
        if (!board->canMove || !HoverboardManager::Instance()->IsRunning())
            return;
        const int lane = board->PositionIndex();
        // Staying put is preferred, then one lane, then two. From lane 0 with only lane 2 open, 0,
        // 1 and -1 fail and 2 is taken; Steer uses only its sign, so later moves finish the way.
        for (const int change : {0, 1, -1, 2, -2}) {
            if (IsOpen(lane + change))
                return Steer(change);
        }
    }

    void Leave() override { seat.Work(Key::Escape, "start", *HoverboardManager::Instance()->timelabBtn); }

private:
    bool IsOpen(int lane) const {
        // An obstacle 1 unit past the board still closes its lane, while one 7 units ahead does
        // not yet.
        constexpr float behind = -1.2f;
        constexpr float ahead = 6.5f;
        constexpr float halfLane = 0.5f;
        if (lane < 0 || lane >= Count(board->positionsOnGround))
            return false;
        const Vec2 spot(board->Owner().Position().x, board->positionsOnGround[lane]);
        return std::ranges::none_of(FindComponents<HoverboardObstacle>(), [&](const Ref<HoverboardObstacle>& obstacle) {
            const Vec2 offset = obstacle->Owner().Position2D() - spot;
            return obstacle->GetComponent<Collider2D>()->Enabled() && offset.x > behind && offset.x < ahead &&
                   std::abs(offset.y) < halfLane;
        });
    }

    void Steer(int change) {
        if (change == 0)
            return;
        const bool up = change > 0;
        if (seat.device == Device::Gamepad)
            seat.hands.Flick(seat.pad->leftStick, {0, up ? 1 : -1});
        else
            seat.Work(up ? Key::W : Key::S, "", up ? "LaneUp" : "LaneDown");
    }

    Ref<HoverboardPlayerController> board = FindComponent<HoverboardPlayerController>();
};

}

std::unique_ptr<MinigamePlayer> PlayHoverboard(const Seat& seat) {
    return std::make_unique<HoverboardPlayer>(seat);
}

}
