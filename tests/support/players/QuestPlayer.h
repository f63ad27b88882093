#pragma once

#include "support/StartedGame.h"
#include "support/players/Customer.h"
#include "support/players/Fighter.h"
#include "support/players/HudPlayer.h"
#include "support/players/Walker.h"
#include "support/players/Wayfinder.h"

namespace Brindlecove {
class QuestGraph;
}

namespace Brindlecove::Testing {

/// Follows quests as a player does, with one kind of device and only through `Hands`: it reads comics, lines and
/// popups, wins fights and minigames, makes its way to where the pointer shows, and does what the objective there asks
/// for. It always takes the first choice, closes ads and declines the sign-up.
class QuestPlayer {
public:
    using Device = Testing::Device;

    explicit QuestPlayer(const Seat& seat);
    QuestPlayer(StartedGame& game, Device device) : QuestPlayer({game, game.hands, device}) {}

    /// Plays until the condition holds, and says whether it did within so many seconds.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float timeLimit = 300);
    /// Does the one thing that the game asks for now, or waits a frame.
    void MakeMove();
    /// As `MakeMove`, but while no quest is under way it heads for the start of this one, which lies in this level.
    void Pursue(const QuestGraph& quest);
    /// Takes its hands off the device in the middle of a fight.
    void LetGo() { fighter.LetGo(); }

private:
    /// Says whether anything on the screen asked for attention.
    bool Attend();
    /// Says whether there was a comic, a line or a popup to attend to.
    bool Read();
    /// Says whether the player stands in an objective that asks for an action.
    bool MeetObjective();
    /// Says whether there was a minigame to win.
    bool PlayMinigame();
    /// Says whether it was time to tie a foe up.
    bool ThrowLasso();
    void WalkInto(Engine::Vec2 place);

    Seat seat;
    HeadlessGame& game;
    Walker walker;
    HudPlayer hud;
    Fighter fighter;
    Wayfinder wayfinder;
    Customer customer{seat};
    Engine::Vec2 retreat{-1, 0};
    float nextLassoTime = 0;
};

}
