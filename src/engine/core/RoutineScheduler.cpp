/*
 * Drives coroutines from a list of shared states, each with a stack of frames whose top one runs
 * next. Awaiting a nested routine pushes its frame, awaiting a `Wait` records what to wait for,
 * and `Resume` runs the top frame until it waits or the stack is empty. `Add` only registers a
 * routine; `Launch` must follow to run its first stretch. Ended states stay listed until
 * `ResumeAtEndOfFrame` erases them.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Runtime.h"

namespace Brindlecove::Engine {

void RoutineState::End() {
    ended = true;
    // Destroying a running coroutine is undefined, so only the flag is set; `Resume` calls `End`
    // again once the code has returned.
    if (executing)
        return;
    stack.clear();
    condition = {};
    root = {};
}

void Routine::Awaiter::await_suspend(Frame outer) const {
    nested.promise().state = outer.promise().state;
    nested.promise().state->stack.push_back(nested);
}

bool RoutineHandle::IsRunning() const {
    return state && !state->ended;
}

void RoutineHandle::Stop() const {
    // The copy keeps the state alive, because ending it can destroy the frame that holds this very
    // handle.
    if (IsRunning())
        std::shared_ptr(state)->End();
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const {
    state->waiters.push_back(waiter.promise().state->weak_from_this());
    // Stopping a suspended routine does not go through `Resume`, which wakes the waiters, so this
    // polled condition catches that case.
    Until([awaited = state] { return awaited->ended; }).await_suspend(waiter);
}

void Wait::await_suspend(Routine::Frame waiter) {
    const Clock& clock = Runtime::Current().clock;
    RoutineState& state = *waiter.promise().state;
    state.wait = kind;
    state.waitFrame = clock.frame;
    state.wakeTime = seconds + (kind == Kind::UnscaledSeconds ? clock.unscaledNow : clock.now);
    state.condition = std::move(condition);
}

RoutineHandle RoutineScheduler::Add(Routine routine, const std::type_info& ownerType) {
    if (!routine)
        return {};
    const auto state = std::make_shared<RoutineState>();
    routine.frame.promise().state = state.get();
    state->stack.push_back(routine.frame);
    state->root = std::move(routine);
    state->ownerType = &ownerType;
    routines.push_back(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Launch(const RoutineHandle& handle) {
    if (handle.IsRunning())
        Resume(*handle.state);
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.executing = true;
    while (!state.ended && !state.stack.empty()) {
        const Routine::Frame frame = state.stack.back();
        frame.resume();
        if (!frame.done()) {
            // The same frame on top means that it reached a wait. Another one means that it
            // awaited a nested routine, which runs at once.
            if (state.stack.back() == frame)
                break;
            continue;
        }
        state.stack.pop_back();
        try {
            if (frame.promise().failure)
                std::rethrow_exception(frame.promise().failure);
        } catch (const std::exception& failure) {
            // A failure in a nested routine ends the whole stack; the outer coroutine cannot catch
            // it at its `co_await`.
            Log::Abandoned(*state.ownerType, "a routine", failure);
            state.ended = true;
        }
    }
    state.executing = false;
    if (!state.ended && !state.stack.empty())
        return;

    state.End();
    for (const auto& entry : std::exchange(state.waiters, {})) {
        if (const auto waiter = entry.lock(); waiter && !waiter->ended)
            Resume(*waiter);
    }
}

bool RoutineScheduler::IsDue(RoutineState& state) {
    // Keeps a wait of a whole number of frames from losing one to rounding.
    constexpr double tolerance = 1e-6;
    const Clock& clock = Runtime::Current().clock;
    // A wait made in frame 10 is first tested in frame 11, even for zero seconds.
    if (state.ended || state.waitFrame == clock.frame)
        return false;
    switch (state.wait) {
    case Wait::Kind::Frame:
        return true;
    case Wait::Kind::EndOfFrame:
        return false;
    case Wait::Kind::Seconds:
        return clock.now + tolerance >= state.wakeTime;
    case Wait::Kind::UnscaledSeconds:
        return clock.unscaledNow + tolerance >= state.wakeTime;
    case Wait::Kind::Condition:
        try {
            return state.condition();
        } catch (const std::exception& failure) {
            Log::Abandoned(*state.ownerType, "a routine", failure);
            state.End();
        }
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    // By index, here and below: a resumed routine may start others.
    for (std::size_t index = 0, count = routines.size(); index < count; ++index) {
        if (IsDue(*routines[index]))
            Resume(*routines[index]);
    }
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    for (std::size_t index = 0, count = routines.size(); index < count; ++index) {
        // There is no `waitFrame` test here, so a wait made earlier in this frame ends in this
        // frame.
        if (!routines[index]->ended && routines[index]->wait == Wait::Kind::EndOfFrame)
            Resume(*routines[index]);
    }
    std::erase_if(routines, [](const auto& state) { return state->ended; });
}

}
