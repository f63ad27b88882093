#pragma once

#include "support/players/QuestPlayer.h"

namespace Brindlecove::Testing {

/// Plays quest after quest, and between them finds the way to the next.
class CampaignPlayer {
public:
    explicit CampaignPlayer(const Seat& seat) : seat(seat), quests(seat) {}

    void MakeMove();
    void LetGo() { quests.LetGo(); }

private:
    Seat seat;
    QuestPlayer quests;
};

}
