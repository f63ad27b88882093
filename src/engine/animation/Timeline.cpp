/*
 * Turns a time into a pass and an eased progress, and hands that to the subclass through `Apply`.
 * Seek waits out the delay, picks the pass and calls the callbacks, and checks that the timeline
 * is still alive before it goes on. A sequence is a timeline whose `Apply` seeks its steps, so
 * loops and eases work on it as on a single tween.
 */
#include "engine/animation/Timeline.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

namespace Brindlecove::Engine {
namespace {

// Sums of frame times and of step lengths fall short of a round duration by about this much.
constexpr double roundingSeconds = 1e-5;

// Calls a copy, since a callback may replace itself.
void Call(std::function<void()> callback) {
    if (callback)
        callback();
}

}

Timeline::Timeline(Object& target, float duration, Ease ease)
    : ease(ease), duration(duration > 0 ? duration : 0), target(&target) {}

double Timeline::Length() const {
    if (passes == Tween::endless)
        return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * passes;
}

bool Timeline::IsAlive() const {
    return !killed && target &&
           std::ranges::all_of(ties, [](const Ref<Object>& tie) { return static_cast<bool>(tie); });
}

void Timeline::Seek(double newTime) {
    time = newTime;
    if (!started) {
        if (time + roundingSeconds < delay)
            return;
        started = true;
        Call(onStart);
        if (!IsAlive())
            return;
    }

    const bool wasComplete = complete;
    complete = time + roundingSeconds >= Length();
    // A zero duration shows its end at once, which also keeps it out of the division below. Two
    // Yoyo passes end at fraction 1 of pass 1, which runs backwards and so lands on the starting
    // value.
    if (complete || duration == 0) {
        ApplyPass(std::max(passes - 1, 0), 1);
    } else {
        // With a delay of 0.5 and a duration of 2, time 3 gives 1.25: pass 1, fraction 0.25, which
        // Yoyo turns into 0.75 before easing.
        const double passesRun = std::max(time - delay, 0.0) / duration;
        ApplyPass(static_cast<long>(passesRun), static_cast<float>(passesRun - std::floor(passesRun)));
    }

    if (IsAlive())
        Call(onUpdate);
    if (complete && !wasComplete && IsAlive())
        Call(onComplete);
}

void Timeline::ApplyPass(long index, float fraction) {
    const auto runsBackwards = [this](long which) { return loopType == LoopType::Yoyo && which % 2 == 1; };
    if (index > pass) {
        // Finishing the pass that is left behind lets a sequence call the callbacks at its end.
        Apply(runsBackwards(pass) ? 0 : 1);
        if (!IsAlive())
            return;
        if (loopType == LoopType::Restart)
            ApplyStart();
    }
    pass = index;
    Apply(ApplyEase(ease, runsBackwards(index) ? 1 - fraction : fraction));
}

void Timeline::Rewind() {
    // Before the start nothing has been written, and applying 0 would read the starting value too
    // early.
    if (started && IsAlive())
        ApplyStart();
    time = 0;
    pass = 0;
    started = false;
    complete = false;
}

SequenceTimeline::SequenceTimeline(Object& owner) : Timeline(owner, 0, Ease::Linear) {}

void SequenceTimeline::Insert(float position, std::shared_ptr<Timeline> step) {
    if (!step)
        return;
    // A timeline needs an end, so an endless step plays once.
    if (step->passes == Tween::endless)
        step->passes = 1;
    // The system drops nested timelines from its list, so from then on the sequence's pointer
    // keeps the step alive.
    step->nested = true;
    duration = std::max(duration, position + static_cast<float>(step->Length()));
    steps.insert(std::ranges::upper_bound(steps, position, {}, &Step::position), {position, std::move(step)});
}

void SequenceTimeline::Append(std::shared_ptr<Timeline> step) {
    lastAppendedAt = duration;
    Join(std::move(step));
}

void SequenceTimeline::Join(std::shared_ptr<Timeline> step) {
    Insert(lastAppendedAt, std::move(step));
}

void SequenceTimeline::AppendInterval(float seconds) {
    // A step joined after an interval starts along with the interval, not after it.
    lastAppendedAt = duration;
    duration += std::max(seconds, 0.0f);
}

void SequenceTimeline::Apply(float progress) {
    const float time = std::clamp(progress, 0.0f, 1.0f) * duration;
    // Backwards, the steps run last to first, so that where two write one value, the earlier has
    // the last word.
    const bool forwards = time >= playhead;
    playhead = time;
    // By index, since a callback may add steps.
    for (size_t i = 0; i < steps.size() && IsAlive(); ++i)
        PlayStep(steps[forwards ? i : steps.size() - 1 - i], time);
}

// Takes the step by value, since a callback may add steps and so move the contents of the vector.
void SequenceTimeline::PlayStep(Step step, float time) {
    Timeline& timeline = *step.timeline;
    const double stepTime = time - step.position;
    if (stepTime < 0) {
        timeline.Rewind();
    } else if (timeline.killed || (timeline.IsComplete() && stepTime + roundingSeconds >= timeline.Length())) {
        return;
    } else if (timeline.IsAlive()) {
        timeline.Seek(stepTime);
    } else {
        // A target or a tied object is gone, which ends the whole sequence. A step killed through
        // its handle is merely skipped above.
        killed = true;
    }
}

void SequenceTimeline::ApplyStart() {
    for (const Step& step : steps | std::views::reverse)
        step.timeline->Rewind();
    playhead = 0;
}

}
