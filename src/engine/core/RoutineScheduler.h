#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Brindlecove::Engine {

/// A started routine: its stack of nested coroutines and what it waits for.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine root;
    std::vector<Routine::Frame> stack;
    const std::type_info* ownerType = nullptr;

    Wait::Kind wait = Wait::Kind::Frame;
    std::int64_t waitFrame = 0;
    double wakeTime = 0;
    std::function<bool()> condition;
    std::vector<std::weak_ptr<RoutineState>> waiters;

    /// Its code is on the call stack, so its frames must stay.
    bool executing = false;
    bool ended = false;

    void End();
};

/// Resumes routines in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Add(Routine routine, const std::type_info& ownerType);
    /// Runs the first stretch of a routine that was just added.
    void Launch(const RoutineHandle& handle);
    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    static void Resume(RoutineState& state);
    static bool IsDue(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines;
};

}
