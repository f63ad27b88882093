#pragma once

#include <cstdint>

namespace Brindlecove::Engine {

/// The game's clock. Game time runs at the time scale; unscaled time also runs while the game is paused.
namespace Time {

/// Game seconds since the last frame; the fixed step while a fixed step runs.
float Delta();
float UnscaledDelta();
/// Game seconds since launch.
float Now();
float UnscaledNow();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);
float FixedStep();
void SetFixedStep(float seconds);
/// How far this frame lies between the last fixed step and the next, from 0 to 1.
float FixedStepFraction();
int TargetFrameRate();
/// A rate of 0 or less restores the default.
void SetTargetFrameRate(int framesPerSecond);

}

/// The state behind `Time`, advanced by the runtime.
struct Clock {
    static constexpr int defaultFrameRate = 60;
    /// A longer stall is clamped, not caught up.
    static constexpr double longestFrame = 0.1;

    double now = 0;
    double unscaledNow = 0;
    double unsimulated = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedStep = 0.02f;
    bool inFixedStep = false;
    int targetFrameRate = defaultFrameRate;
    std::int64_t frame = 0;

    void Advance(double seconds);
};

}
