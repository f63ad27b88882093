/*
 * Solves the astrolabe by comparing the angles of its parts with those of their goals. Each move
 * picks the part that is still off, the disk before the pointer, and turns it by arrow keys, a
 * stick or a drag, as the seat has it. Results of single turns are ignored, since the next move
 * measures again.
 */
#include "engine/render/Camera.h"
#include "minigames/astrolabe/AstrolabeController.h"
#include "minigames/astrolabe/AstrolabeGameManager.h"
#include "support/players/minigames/MinigamePlayer.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// Turns the disk after its goals and then the pointer after its own, holding each by one of its stars.
class AstrolabePlayer : public MinigamePlayer {
public:
    using MinigamePlayer::MinigamePlayer;

    void MakeMove() override {
        const AstrolabeController& round = *AstrolabeGameManager::Instance()->controller;
        if (round.allGoals.empty() || round.IsRoundCompleted())
            return;
        // Measured on every move, so a disk that has slipped off its goal is put right before the
        // pointer goes on.
        const bool isDiskDone = IsFacing(*round.astrolabeBody, round.goalsNormalPlace->Angle());
        const SceneObject& part = isDiskDone ? *round.astrolabePointer : *round.astrolabeBody;
        const float angle = (isDiskDone ? round.goalsPointerPlace : round.goalsNormalPlace)->Angle();
        // Has to come before the choice by device, or a keyboard without the mouse would end up
        // dragging.
        if (seat.keysAlone)
            Turn(part, angle);
        else if (seat.device == Device::Gamepad)
            Steer(part, isDiskDone ? seat.pad->rightStick : seat.pad->leftStick, angle);
        else
            Drag(part, isDiskDone ? *round.starPointerPosition : *round.starsNormalPosition.front(), angle);
    }

    void Leave() override {
        if (seat.device == Device::Keyboard)
            seat.hands.Tap(Key::Escape);
        else if (seat.device == Device::Gamepad)
            seat.hands.Tap(seat.pad->start);
        else
            MinigamePlayer::Leave();
    }

private:
    static bool IsFacing(const SceneObject& part, float angle) {
        constexpr float nearEnough = 2;
        // The limit itself is outside: a part at 30 faces a goal at 31.5 but not one at 32.
        return std::abs(DeltaAngle(part.Angle(), angle)) < nearEnough;
    }

    void Steer(const SceneObject& part, InputControl& stick, float angle) {
        constexpr float patience = 3;
        // The stick points to where the part should face, not to the side it should turn, and is
        // held until the part gets there or patience runs out.
        seat.hands.Tilt(stick, DirectionOf(angle));
        std::ignore = seat.game.RunUntil([&] { return IsFacing(part, angle); }, patience);
        seat.hands.Tilt(stick, Vec2(0));
    }

    void Turn(const SceneObject& part, float angle) {
        constexpr float patience = 5;
        const Key key = DeltaAngle(part.Angle(), angle) > 0 ? Key::LeftArrow : Key::RightArrow;
        const bool wasPointerTime = AstrolabeGameManager::Instance()->pointerTime;
        // The keys turn only the part whose turn it is, and that changes as the stars meet their goals.
        const auto isDone = [&] {
            // Whether the minigame still runs is asked first, so that its manager is not consulted
            // once it is over.
            return !IsMinigameRunning() || AstrolabeGameManager::Instance()->pointerTime != wasPointerTime ||
                   IsFacing(part, angle);
        };
        seat.hands.Press(key);
        std::ignore = seat.game.RunUntil(isDone, patience);
        seat.hands.Release(key);
    }

    void Drag(const SceneObject& part, const SceneObject& handle, float angle) {
        constexpr int strides = 30;
        // Signed, so the drag goes whichever way the difference points.
        const float turn = DeltaAngle(part.Angle(), angle);
        const Vec2 center = Camera::Main()->WorldToScreenPoint(part.Position2D());
        const Vec2 arm = Camera::Main()->WorldToScreenPoint(handle.Position2D()) - center;
        cursor.Press(center + arm);
        seat.game.Step();
        // Each stride turns the first arm by a share of the whole, so rounding does not add up:
        // for a turn of 90 the stops are 3, 6 and so on, and the thirtieth is exactly 90.
        for (int stride = 1; stride <= strides; ++stride)
            cursor.MoveTo(center + Rotated(arm, turn * static_cast<float>(stride) / strides));
        cursor.Release();
    }
};

}

std::unique_ptr<MinigamePlayer> PlayAstrolabe(const Seat& seat) {
    return std::make_unique<AstrolabePlayer>(seat);
}

}
