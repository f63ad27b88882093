#pragma once

#include "engine/input/Devices.h"

namespace Brindlecove::Testing {

class Hands;
class HeadlessGame;
struct Seat;

enum class WalkBy { Keys, Stick, OnScreenStick, TapToMove };

/// Walks the player character as a player would, by reading the world and working one device. The on-screen stick shows
/// only on a phone.
class Walker {
public:
    /// For the stick it takes the gamepad that is given, or plugs one in.
    Walker(HeadlessGame& game, Hands& hands, WalkBy means, Engine::Gamepad* gamepad = nullptr);
    /// By keys, by the stick, or on a phone by the on-screen stick.
    explicit Walker(const Seat& seat);

    /// Walks round obstacles and other exits, and lets go. Says whether the player came this near in time, or left the
    /// scene on the way, as when the goal is an exit.
    [[nodiscard]] bool WalkTo(Engine::Vec2 goal, float within = 0.3f, float timeLimit = 30);
    /// Holds the device that way, or lets go of it for zero, and steps the game by at least a frame.
    void Steer(Engine::Vec2 direction);

private:
    void SteerByKeys(Engine::Vec2 direction);
    void SteerByFinger(Engine::Vec2 direction);

    HeadlessGame& game;
    Hands& hands;
    WalkBy means;
    Engine::Gamepad* gamepad;
    bool isFingerDown = false;
};

}
