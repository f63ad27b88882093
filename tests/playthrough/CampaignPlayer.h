#pragma once

#include "support/players/QuestPlayer.h"

namespace Brindlecove {
class BreakableProp;
class LevelDef;
class RegionDef;
}

namespace Brindlecove::Testing {

/// Each chest's id, and its region, in the order of the levels and their regions.
std::vector<std::pair<std::string, Engine::Ref<RegionDef>>> ChestsOfTheGame();

/// Plays quest after quest, and between them finds the way to the next. On the way it opens the chests that it can
/// get to, and picks up what they throw out.
class CampaignPlayer {
public:
    explicit CampaignPlayer(const Seat& seat) : seat(seat), quests(seat), walker(seat), wayfinder(seat, walker) {}

    void MakeMove();
    /// Goes back for the treasure that it saw and could not get at then, and says whether it found any to go for.
    bool GatherLeftTreasure();
    void LetGo() { quests.LetGo(); }

private:
    /// From the lighthouse by the chart table, and from elsewhere home by the pause menu.
    void TravelTowards(const LevelDef& level);
    /// A step of `GatherLeftTreasure`, which may have found itself done already.
    bool GoForLeftTreasure();
    /// Says whether it took a step towards a closed chest or a chest's prize.
    bool GatherTreasure();
    /// Says whether it struck at a crate between the player and the quest's goal.
    bool BreakOut();
    /// Steps up to it, and strikes.
    void Break(const BreakableProp& prop);
    /// Says whether there was a popup about a prize to close, or its reward to claim.
    bool AttendToPrize();
    /// Opens from the hotbar a complete set whose reward is still unclaimed, as one whose last piece's page was left
    /// without its congratulation; says whether there was one it had not opened yet.
    bool ClaimLeftReward();

    Seat seat;
    QuestPlayer quests;
    Walker walker;
    Wayfinder wayfinder;
    /// Where it went for treasure in vain, and for how long in all.
    std::map<std::string, float> triedFor;
    /// Regions in which what it left is still out of reach.
    std::set<std::string> regionsGivenUp;
    /// Regions in which it has gone back to where they start, to try again from there.
    std::set<std::string> regionsRestarted;
    bool isTouring = false;
    /// Sets whose details it has opened to claim their reward.
    std::set<std::string> setsOpenedToClaim;
    Engine::Ref<RegionDef> tourTarget;
};

}
