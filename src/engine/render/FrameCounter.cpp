/*
 * Logs when the first picture came and then a rate, but only as pictures arrive: without new ones
 * nothing is logged.
 */
#include "engine/render/FrameCounter.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace Brindlecove::Engine {

FrameCounter::FrameCounter() : enabled(std::getenv("BRINDLECOVE_FRAME_LOG") != nullptr) {}

void FrameCounter::Presented() {
    if (!enabled)
        return;
    const Clock::time_point now = Clock::now();
    if (!shownAny) {
        const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        Log::Info("[Frames] first picture at {:.6f}", sinceEpoch.count());
        shownAny = true;
        secondStart = now;
        return;
    }
    // The first picture opens the interval and is not counted in it.
    ++pictures;
    if (now - secondStart >= std::chrono::seconds(1)) {
        // Dividing by the true length keeps the rate right: 90 pictures in 1.5 seconds log 60.0.
        const std::chrono::duration<double> length = now - secondStart;
        Log::Info("[Frames] {:.1f} pictures a second", pictures / length.count());
        secondStart = now;
        pictures = 0;
    }
}

}
