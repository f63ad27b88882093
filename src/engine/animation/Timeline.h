#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Brindlecove::Engine {

/// The state behind a `Tween` handle: turns time into passes and eased progress, and calls the callbacks. What the
/// progress does is up to the subclass. Internal to the tweening library.
class Timeline {
public:
    Timeline(Object& target, float duration, Ease ease);
    virtual ~Timeline() = default;

    /// Moves to a time counted from before the delay, forwards or backwards.
    void Seek(double time);
    /// Shows the starting value again, and arms `onStart` and `onComplete` anew.
    void Rewind();

    double Time() const { return time; }
    /// The delay and all passes; infinite when endless.
    double Length() const;
    bool IsComplete() const { return complete; }
    /// Not killed, and everything that it is tied to still exists.
    bool IsAlive() const;
    /// Only while the timeline is alive.
    Object& Target() const { return *target; }

    Ease ease;
    float delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    std::string id;
    std::vector<Ref<Object>> ties;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    bool ignoresTimeScale = false;
    bool keptWhenComplete = false;
    bool paused = false;
    bool killed = false;
    /// Played by a sequence and not by the clock.
    bool nested = false;

protected:
    virtual void Apply(float progress) = 0;
    virtual void ApplyStart() { Apply(0); }

    float duration;

private:
    void ApplyPass(long index, float fraction);

    Ref<Object> target;
    double time = 0;
    long pass = 0;
    bool started = false;
    bool complete = false;
};

/// Plays other timelines, each from its own position. The state behind a `Sequence` handle.
class SequenceTimeline : public Timeline {
public:
    explicit SequenceTimeline(Object& owner);

    void Insert(float position, std::shared_ptr<Timeline> step);
    void Append(std::shared_ptr<Timeline> step);
    void Join(std::shared_ptr<Timeline> step);
    void AppendInterval(float seconds);

private:
    struct Step {
        float position;
        std::shared_ptr<Timeline> timeline;
    };

    void Apply(float progress) override;
    void ApplyStart() override;
    void PlayStep(Step step, float time);

    std::vector<Step> steps;
    float lastAppendedAt = 0;
    float playhead = 0;
};

}
