/*
 * Feeds FramePacer made-up end times at 50 frames a second, so that the beat of 20 ms can be
 * checked without waiting.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace Brindlecove::Engine {
namespace {

using namespace std::chrono_literals;

constexpr FramePacer::RealClock::time_point origin;

TEST(FramePacer, KeepsAnEvenBeatThroughUnevenFrames) {
    FramePacer pacer(origin);
    auto due = origin;
    // Starts stay at 20, 40, 60 and 80 ms, although the third frame ends at 65.
    for (const auto end : {1ms, 39ms, 65ms, 70ms}) {
        const FramePacer::Frame frame = pacer.Next(origin + end, 50);
        EXPECT_EQ(frame.start, due += 20ms);
        EXPECT_DOUBLE_EQ(frame.seconds, 0.02);
    }
}

TEST(FramePacer, CountsASlowFrameInFullButNeverMakesUpAStall) {
    FramePacer pacer(origin);
    EXPECT_DOUBLE_EQ(pacer.Next(origin + 50ms, 50).seconds, 0.05);
    // After the stall the beat restarts at 9 s, with no burst of late frames.
    EXPECT_EQ(pacer.Next(origin + 9s, 50).start, origin + 9s);
    EXPECT_EQ(pacer.Next(origin + 9001ms, 50).start, origin + 9020ms);
}

}
}
