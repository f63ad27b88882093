/*
 * Advances the clock once per frame and gives the rest of the engine access to it through free
 * functions that read the current runtime's `Clock`.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Brindlecove::Engine {

void Clock::Advance(double seconds) {
    // A stall of 2 seconds counts as 0.1. At scale 0.5 that adds 0.1 to unscaled time and 0.05 to
    // game time.
    seconds = std::clamp(seconds, 0.0, longestFrame);
    unscaledDelta = static_cast<float>(seconds);
    delta = unscaledDelta * scale;
    unscaledNow += seconds;
    now += seconds * scale;
    unsimulated += seconds * scale;
    ++frame;
}

namespace Time {

namespace {

Clock& TheClock() {
    return Runtime::Current().clock;
}

}

float Delta() {
    return TheClock().inFixedStep ? TheClock().fixedStep : TheClock().delta;
}
float UnscaledDelta() {
    return TheClock().unscaledDelta;
}
float Now() {
    return static_cast<float>(TheClock().now);
}
float UnscaledNow() {
    return static_cast<float>(TheClock().unscaledNow);
}
std::int64_t FrameCount() {
    return TheClock().frame;
}
float Scale() {
    return TheClock().scale;
}
void SetScale(float scale) {
    TheClock().scale = std::max(scale, 0.f);
}
float FixedStep() {
    return TheClock().fixedStep;
}

// The lower bound keeps the step above zero, because `FixedStepFraction` divides by it.
void SetFixedStep(float seconds) {
    constexpr float shortest = 0.0001f;
    TheClock().fixedStep = std::max(seconds, shortest);
}

float FixedStepFraction() {
    // With 0.005 seconds unsimulated and a step of 0.02 this is 0.25. The cap covers a backlog
    // longer than one step.
    return std::min(static_cast<float>(TheClock().unsimulated) / FixedStep(), 1.f);
}
int TargetFrameRate() {
    return TheClock().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    TheClock().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : Clock::defaultFrameRate;
}

}

}
