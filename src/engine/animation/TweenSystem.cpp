/*
 * Advances the timelines that are due by the frame's time, and drops finished ones only after the
 * loop, so that indices stay valid while callbacks run.
 */
#include "engine/animation/TweenSystem.h"

#include "engine/animation/Timeline.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Brindlecove::Engine {

Tween TweenSystem::Add(std::shared_ptr<Timeline> timeline) {
    return Tween(timelines.emplace_back(std::move(timeline)));
}

void TweenSystem::OnAnimate() {
    // Tweens that callbacks start are appended, and wait for the next frame.
    for (size_t i = 0, count = timelines.size(); i < count; ++i) {
        Timeline& timeline = *timelines[i];
        const float seconds = timeline.ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
        if (seconds <= 0 || timeline.nested || timeline.paused || timeline.IsComplete() || !timeline.IsAlive())
            continue;
        // Cleared only when Seek returns, so a tween whose code throws is killed and does not fail
        // anew in each frame.
        bool failed = true;
        Guarded(timeline.Target(), "a tween", [&] {
            timeline.Seek(timeline.Time() + seconds);
            failed = false;
        });
        timeline.killed |= failed;
    }
    std::erase_if(timelines, [](const std::shared_ptr<Timeline>& timeline) {
        // Nested steps live on in their sequence, and a tween restarted by its own `onComplete` is
        // no longer complete and stays.
        return timeline->nested || !timeline->IsAlive() || (timeline->IsComplete() && !timeline->keptWhenComplete);
    });
}

}
