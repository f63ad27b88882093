#pragma once

#include "minigames/help/MinigameHelpSystem.h"

namespace Brindlecove {

/// Shows a hand over every room at first, and after each long pause over the rooms that hold animals.
class LTrappingHelpSystem : public MinigameHelpSystem {
public:
    void InitialHelp();
    void CheckInactivity();
    void ShowHelpSystem();

    float InactivityCheckTime() const { return idleThreshold; }

    /// The first hints have been shown.
    bool initialized = false;

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    enum class Rooms { All, Occupied };

    static void PointAt(Rooms which);
};

}
