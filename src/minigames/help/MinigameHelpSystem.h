#pragma once

#include "minigames/help/MinigameHelpManager.h"

namespace Brindlecove {

class MinigameConfig;

/// The base of each minigame's own help system, which decides which hints to show and when.
class MinigameHelpSystem : public Engine::Component {
protected:
    static MinigameHelpManager& Help() { return *MinigameHelpManager::Instance(); }

    /// At the start: waits for the player's first act, and takes the configuration's idle time.
    void Prepare(const MinigameConfig& config);
    /// Adds the named hints to the current ones and shows them all.
    static void Show(const std::vector<std::string>& actionNames);
    bool IsIdle() const { return Help().timeWhithoutInteraction > idleThreshold; }
    /// The usual idle check: true once for each long pause after the player's first act.
    bool TakeIdleMoment() const;

    float idleThreshold = 10;
};

}
