#pragma once

#include "minigames/help/MinigameHelpSystem.h"

namespace Brindlecove {

/// Shows how to turn the disk at the start and the pointer at its first turn, and after each long pause whichever of
/// the two is due.
class AstrolabeHelpSystem : public MinigameHelpSystem {
public:
    /// Shows the first of the two hints that has not been shown yet.
    void InitialHelp();
    void CheckInactvity();
    void DiskRotateHand();
    void PointerRotateHand();

    bool diskInitialHelp = false;
    bool pointerInitialHelp = false;

protected:
    void OnBegin() override;
    void OnFrame() override { CheckInactvity(); }
};

}
