/*
 * Feeds named hints to the scene's help manager and turns its idle clock into a single signal for
 * each pause.
 */
#include "minigames/help/MinigameHelpSystem.h"

#include "engine/Engine.h"
#include "minigames/framework/MinigameConfig.h"

namespace Brindlecove {

using namespace Engine;

void MinigameHelpSystem::Prepare(const MinigameConfig& config) {
    Help().initialized = false;
    idleThreshold = config.timeHelpSystem;
}

void MinigameHelpSystem::Show(const std::vector<std::string>& actionNames) {
    for (const std::string& name : actionNames)
        Help().AddInCurrentsActionsList(name);
    Help().ExecuteAllActionsInList();
}

bool MinigameHelpSystem::TakeIdleMoment() const {
    if (!Help().initialized || !IsIdle())
        return false;
    // Restarts the count: with a threshold of 15, another 15 seconds must pass before the next
    // signal.
    Help().ResetTimeInteraction();
    return true;
}

}
