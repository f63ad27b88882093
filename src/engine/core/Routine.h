#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

/// Routines are coroutines that a component starts and owns:
///
///     Routine Door::Swing(float seconds) {       // arguments by value
///         co_await Seconds(seconds);
///         co_await NextFrame();
///         co_await Until([this] { return isOpen; });
///         co_await Creak();                      // as a part of this routine: it stops with it
///         co_await StartRoutine(Creak());        // as a routine of its own, waited for
///     }
///
/// g++ 12 miscompiles some temporaries inside `co_await` (an aggregate or lambda that holds a string, a `?:`, a braced
/// list): put those in a named variable first. A capturing lambda is never itself a coroutine. A routine that runs on
/// another owner must not use its `this` after a wait in which that may have been destroyed.
namespace Brindlecove::Engine {

struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    struct Awaiter {
        Frame nested;

        bool await_ready() const { return !nested; }
        void await_suspend(Frame outer) const;
        void await_resume() const {}
    };

    /// No routine: starting or awaiting it does nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(frame); }
    Awaiter operator co_await() const { return {frame}; }

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A started routine. Awaiting it goes on the moment it ends, or in the next round of routines after it was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait. Stopping one that has ended does nothing.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    friend class RoutineScheduler;

    std::shared_ptr<RoutineState> state;
};

/// What a routine waits for.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, Seconds, UnscaledSeconds, Condition };

    explicit Wait(Kind kind, float seconds = 0, std::function<bool()> condition = {})
        : kind(kind), seconds(seconds), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame waiter);
    void await_resume() const {}

private:
    Kind kind;
    float seconds;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
/// Seconds of game time, and at least until the next frame.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}
inline Wait UnscaledSeconds(float seconds) {
    return Wait(Wait::Kind::UnscaledSeconds, seconds);
}
/// Tests the condition at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

}
