#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace Brindlecove::Engine {

class Object;
class Timeline;

enum class LoopType {
    Restart, ///< Every pass runs from the start.
    Yoyo,    ///< Every second pass runs backwards.
};

/// A handle on an animation of the tweening library, as made by the functions of Tweens.h:
///
///     Tweens::Move(Owner(), home, 0.5f).SetEase(Ease::OutCubic).OnComplete([this] { settled = true; });
///
/// A tween plays by itself from the moment it is made, whether or not the handle is kept, and reads its starting value
/// when its delay is over. It is gone once it completes, is killed, or its target is destroyed. Every operation on a
/// handle that is empty or whose tween is gone does nothing.
///
/// A callback may capture the target and the target's components. To capture any other object, `TieTo` it.
class Tween {
public:
    static constexpr int endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline);

    /// The default is `OutQuad`; for sequences, jumps and shakes it is `Linear`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// The number of passes in all, or `endless`. There and back once is two `Yoyo` passes.
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
    /// A name for `Tweens::Pause` and `Tweens::IsPlaying`; any number of tweens may share one.
    Tween SetId(std::string id) const;
    /// Ends the tween quietly when this object is destroyed, too.
    Tween TieTo(Object& object) const;
    /// Runs on real time, so also while the game is paused.
    Tween IgnoreTimeScale() const;
    /// Keeps the tween after it completes, so that it can be restarted.
    Tween KeepWhenComplete() const;

    /// Called once, when the delay is over.
    Tween OnStart(std::function<void()> callback) const;
    /// Called each time the tween has written its value.
    Tween OnUpdate(std::function<void()> callback) const;
    /// Called after the last pass; never for a tween that was killed or lost its target.
    Tween OnComplete(std::function<void()> callback) const;

    void Pause() const;
    void Play() const;
    /// Goes back to the starting value and plays again.
    void Restart() const;
    /// Ends the tween where it stands.
    void Kill() const;

    /// Whether the tween still exists, be it playing, paused or kept.
    bool IsActive() const;
    bool IsPlaying() const;

    /// For `co_await`: lasts until the tween has completed or is gone.
    Wait WaitForCompletion() const;

private:
    friend class Sequence;

    std::shared_ptr<Timeline> Lock() const;

    std::weak_ptr<Timeline> timeline;
};

/// Tweens, pauses and callbacks on one timeline, which plays as a single tween: its ease bends the whole timeline.
///
///     Sequence(*this).Append(Tweens::Move(arm, point, 0.3f)).AppendInterval(0.1f).OnComplete([this] { Strike(); });
///
/// Give a tween its delay and loops before adding it; from then on the sequence plays it. The sequence ends quietly
/// when its owner or the target of a step that is due is destroyed.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Object& owner);

    /// Adds a step after everything so far.
    Sequence Append(const Tween& step) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    /// Adds a step that starts together with the one appended last.
    Sequence Join(const Tween& step) const;
    /// Adds a step at a position on the timeline.
    Sequence Insert(float seconds, const Tween& step) const;
    Sequence InsertCallback(float seconds, std::function<void()> callback) const;
};

}
