#pragma once

#include <string>
#include <vector>

/// The ways in which the program plays. Each throws when the game gives way.
namespace Brindlecove::Testing {

class Run;

/// From the title of a first launch until every quest is completed. Returns a save from each stage on the way.
std::vector<std::string> PlayCampaign(Run& run);
/// The same, but it quits and resumes wherever a player could.
void ResumeEverywhere(Run& run);
void Monkey(Run& run, const std::vector<std::string>& saves);

}
