/*
 * A handle holds a weak pointer to a timeline that the system or a sequence owns. Its operations
 * go through Lock, which gives null once the timeline is gone, so they then do nothing. The
 * operations of a sequence pass the timelines of their steps on to its SequenceTimeline, and wrap
 * callbacks as steps of no length.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Timeline.h"
#include "engine/animation/TweenSystem.h"

#include <algorithm>

namespace Brindlecove::Engine {
namespace {

/// A step of no length, whose completion is a sequence's callback.
class Cue : public Timeline {
public:
    // With a length of 0 it completes on the first Seek, so the callback runs once when the
    // sequence reaches it, and again after a rewind.
    Cue(Object& owner, std::function<void()> callback) : Timeline(owner, 0, Ease::Linear) {
        onComplete = std::move(callback);
    }

private:
    void Apply(float) override {}
};

SequenceTimeline& AsSequence(Timeline& timeline) {
    // The unchecked cast holds because the constructor of `Sequence` puts a SequenceTimeline
    // behind the handle.
    return static_cast<SequenceTimeline&>(timeline);
}

}

Tween::Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

std::shared_ptr<Timeline> Tween::Lock() const {
    auto state = timeline.lock();
    // A killed timeline stays in the system's list until the end of OnAnimate, so a pointer that
    // has not expired is not enough.
    return state && state->IsAlive() ? state : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = Lock())
        state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = Lock())
        state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int passes, LoopType type) const {
    if (const auto state = Lock()) {
        // A count of 0 gives one pass, and -3 gives `endless`.
        state->passes = passes < 0 ? endless : std::max(passes, 1);
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (const auto state = Lock())
        state->id = std::move(id);
    return *this;
}

Tween Tween::TieTo(Object& object) const {
    if (const auto state = Lock())
        state->ties.emplace_back(&object);
    return *this;
}

Tween Tween::IgnoreTimeScale() const {
    if (const auto state = Lock())
        state->ignoresTimeScale = true;
    return *this;
}

Tween Tween::KeepWhenComplete() const {
    if (const auto state = Lock())
        state->keptWhenComplete = true;
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (const auto state = Lock())
        state->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (const auto state = Lock())
        state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto state = Lock())
        state->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() const {
    if (const auto state = Lock())
        state->paused = true;
}

void Tween::Play() const {
    if (const auto state = Lock())
        state->paused = false;
}

void Tween::Restart() const {
    // Sets the time to 0, so the delay runs again. Called from `onComplete`, it also clears the
    // completion before the system would drop the tween.
    if (const auto state = Lock())
        state->Rewind();
    Play();
}

void Tween::Kill() const {
    if (const auto state = Lock())
        state->killed = true;
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto state = Lock();
    // A tween that is still waiting out its delay counts as playing.
    return state && !state->paused && !state->IsComplete();
}

Wait Tween::WaitForCompletion() const {
    // The copied handle is weak, so waiting does not keep the tween alive. A tween that is gone
    // counts as finished, or a kill would leave the routine waiting forever.
    return Until([tween = *this] {
        const auto state = tween.Lock();
        return !state || state->IsComplete();
    });
}

Sequence::Sequence(Object& owner) : Tween(GetSystem<TweenSystem>().Add(std::make_shared<SequenceTimeline>(owner))) {}

Sequence Sequence::Append(const Tween& step) const {
    if (const auto state = Lock())
        AsSequence(*state).Append(step.Lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto state = Lock())
        AsSequence(*state).AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // The cue never enters the system's list; the sequence alone holds it.
    if (const auto state = Lock())
        AsSequence(*state).Append(std::make_shared<Cue>(state->Target(), std::move(callback)));
    return *this;
}

Sequence Sequence::Join(const Tween& step) const {
    if (const auto state = Lock())
        AsSequence(*state).Join(step.Lock());
    return *this;
}

Sequence Sequence::Insert(float seconds, const Tween& step) const {
    if (const auto state = Lock())
        AsSequence(*state).Insert(seconds, step.Lock());
    return *this;
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> callback) const {
    if (const auto state = Lock())
        AsSequence(*state).Insert(seconds, std::make_shared<Cue>(state->Target(), std::move(callback)));
    return *this;
}

}
