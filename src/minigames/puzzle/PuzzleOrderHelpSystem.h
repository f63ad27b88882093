#pragma once

#include "minigames/help/MinigameHelpSystem.h"

namespace Brindlecove {

/// Puts a hand on every piece that is not selected: once the pieces are laid out, and again after each long pause.
class PuzzleOrderHelpSystem : public MinigameHelpSystem {
public:
    void InitialHelp();
    void CheckInactvity();
    void ShowHelpHand();

    float InactivityCheckTime() const { return idleThreshold; }

    /// The first hint has been shown.
    bool initialized = false;

protected:
    void OnBegin() override;
    void OnFrame() override;
};

}
