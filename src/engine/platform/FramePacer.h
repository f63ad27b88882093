#pragma once

#include <chrono>

namespace Brindlecove::Engine {

/// Plans when each frame starts, so that the game keeps its frame rate whatever the display's is. Frames are due on
/// an even beat: one that starts a little late takes nothing from the rate, and time lost in a stall is not made up.
class FramePacer {
public:
    using RealClock = std::chrono::steady_clock;

    struct Frame {
        RealClock::time_point start;
        double seconds;
    };

    explicit FramePacer(RealClock::time_point firstFrameStart) : lastStart(firstFrameStart) {}

    /// The frame that follows one which ended `now`. Its start may have passed already.
    Frame Next(RealClock::time_point now, int framesPerSecond);

private:
    RealClock::time_point lastStart;
};

}
