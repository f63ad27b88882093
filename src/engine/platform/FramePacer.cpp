/*
 * Keeps frames on a fixed beat by counting from the last planned start, and drops the beat after a
 * long delay.
 */
#include "engine/platform/FramePacer.h"

namespace Brindlecove::Engine {

FramePacer::Frame FramePacer::Next(RealClock::time_point now, int framesPerSecond) {
    const auto period = RealClock::duration(std::chrono::seconds(1)) / framesPerSecond;
    const auto due = lastStart + period;
    // At 50 frames per second the period is 20 ms. For a frame due at 100 ms, a `now` of 108 still
    // gives 100, but 115 is over half a period late, so the beat restarts there.
    const auto start = now - due > period / 2 ? now : due;
    const std::chrono::duration<double> length = start - lastStart;
    lastStart = start;
    return {start, length.count()};
}

}
