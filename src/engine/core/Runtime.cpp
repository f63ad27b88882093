/*
 * Holds the engine together and fixes the order of a frame. `Step` advances the clock, then runs
 * input, fixed steps, frame hooks, due routines, animation, late hooks, layout and drawing, and
 * finally the end-of-frame routines and the world's cleanup. Systems run in the order in which
 * they were added. A failure stored by `Host::Fail` surfaces only after that cleanup.
 */
#include "engine/core/Runtime.h"

namespace Brindlecove::Engine {

Runtime::Runtime(LogListener logListener) : logger(std::move(logListener)) {
    if (current)
        throw std::logic_error("only one runtime can exist at a time");
    current = this;
}

Runtime::~Runtime() {
    // Objects go first, while the systems and `current` are still there for their code to use.
    world.DestroyAll();
    while (!systems.empty()) {
        // Reset before the pop, so a lookup from the system's destructor walks an intact list and
        // finds null for it.
        systems.back().system.reset();
        systems.pop_back();
    }
    current = nullptr;
}

System* Runtime::FindSystem(const void* key) const {
    const auto found = std::ranges::find(systems, key, &Entry::key);
    return found == systems.end() ? nullptr : found->system.get();
}

void Runtime::Step(double seconds) {
    clock.Advance(seconds);
    RunPhase(&System::OnInput, "OnInput");
    RunFixedSteps();
    world.Run(RepeatedHook::Frame);
    world.BeginNewComponents();
    routines.ResumeDue();
    RunPhase(&System::OnAnimate, "OnAnimate");
    world.Run(RepeatedHook::LateFrame);
    RunPhase(&System::OnLayout, "OnLayout");
    RunPhase(&System::OnDraw, "OnDraw");
    routines.ResumeAtEndOfFrame();
    world.FinishFrame();
    if (failure)
        std::rethrow_exception(std::exchange(failure, nullptr));
}

void Runtime::RunPhase(void (System::*phase)(), std::string_view name) {
    for (const Entry& entry : systems) {
        // What one system creates has begun before the next one sees it.
        world.BeginNewComponents();
        Guarded(*entry.system, name, [&] { (*entry.system.*phase)(); });
    }
}

void Runtime::RunFixedSteps() {
    while (clock.unsimulated >= clock.fixedStep) {
        // With a step of 0.02 and 0.05 unsimulated, two steps run and 0.01 is left over.
        clock.unsimulated -= clock.fixedStep;
        world.BeginNewComponents();
        clock.inFixedStep = true;
        world.Run(RepeatedHook::FixedStep);
        RunPhase(&System::OnFixedStep, "OnFixedStep");
        clock.inFixedStep = false;
    }
}

System& Detail::FindSystem(const void* key, std::string_view name) {
    System* system = Runtime::Exists() ? Runtime::Current().FindSystem(key) : nullptr;
    if (!system)
        ThrowNoneError(name);
    return *system;
}

Platform Host::CurrentPlatform() {
    return Runtime::Current().platform;
}

std::string_view Host::Version() {
    return BRINDLECOVE_VERSION;
}

void Host::Quit() {
    Runtime::Current().quitRequested = true;
}

void Host::Fail(std::exception_ptr failure) {
    Quit();
    // A second failure in the same frame replaces the first.
    Runtime::Current().failure = std::move(failure);
}

}
