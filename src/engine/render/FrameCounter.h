#pragma once

#include <chrono>

namespace Brindlecove::Engine {

/// Counts the pictures shown in the window, for whoever measures the game from outside. With BRINDLECOVE_FRAME_LOG
/// set, it logs the wall-clock time of the first picture, which a tool can set against the moment of launch, and
/// then once a second how many pictures were shown. Otherwise it does nothing.
class FrameCounter {
public:
    FrameCounter();

    /// Call once a picture has been handed to the window.
    void Presented();

private:
    using Clock = std::chrono::steady_clock;

    bool enabled;
    bool shownAny = false;
    int pictures = 0;
    Clock::time_point secondStart;
};

}
