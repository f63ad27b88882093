#pragma once

#include <string>

/// Questions about the running game. Each may be asked at any time, also on the title screen.
namespace Brindlecove::Testing::Situation {

/// The managers are up, and no scene change is under way.
bool HasArrived();
/// The player stands in the world and could walk off or pause now.
bool HasControl();
int QuestsCompleted();
bool IsCampaignOver();
/// The current quest and its active nodes; empty between quests.
std::string QuestStage();
/// All that helps to tell why a run has stuck.
std::string Describe();

}
