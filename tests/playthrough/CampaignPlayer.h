#pragma once

#include "support/players/QuestPlayer.h"

namespace Brindlecove {
class LevelDef;
}

namespace Brindlecove::Testing {

/// Plays quest after quest, and between them finds the way to the next.
class CampaignPlayer {
public:
    explicit CampaignPlayer(const Seat& seat) : seat(seat), quests(seat) {}

    void MakeMove();
    void LetGo() { quests.LetGo(); }

private:
    /// From the lighthouse by the chart table, and from elsewhere home by the pause menu.
    void TravelTowards(const LevelDef& level);

    Seat seat;
    QuestPlayer quests;
};

}
