#pragma once

#include "support/StartedGame.h"

namespace Brindlecove::Testing {

/// Follows quests as a player does, with one kind of device and only through `Hands`: it reads comics, lines and
/// popups, walks where the pointer shows, and does what the objective there asks for. It always takes the first choice.
class QuestPlayer {
public:
    enum class Device { Keyboard, Gamepad, Touch };

    QuestPlayer(StartedGame& game, Device device);

    /// Plays until the condition holds, and says whether it did within so many seconds of game time.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float timeLimit = 300);
    /// Does the one thing that the game asks for now, which takes a few frames at most.
    void MakeMove();

    /// One step along the path; the controls stay held until `StandStill`.
    void WalkTowards(Engine::Vec2 goal);
    void StandStill() { Steer({0, 0}); }

private:
    /// Says whether there was a comic, a line or a popup to attend to.
    bool Read();
    /// Says whether the player stands in an objective that asks for an action.
    bool MeetObjective();
    void Submit(const Engine::Ref<Engine::SceneObject>& control);
    void UseControl(Engine::Key key, Engine::InputControl* padButton, std::string_view onScreen);
    void Steer(Engine::Vec2 direction);
    void DragStick(Engine::Vec2 before, Engine::Vec2 direction);
    void HoldKeys(Engine::Vec2 before, Engine::Vec2 direction);

    StartedGame& game;
    Device device;
    Engine::Gamepad* pad = nullptr;
    Engine::Vec2 steering{0};
    Engine::Vec2 stickCentre{0};
};

}
