/*
 * Drives a component's life through its flags. `RefreshActivation` compares the state that the
 * flags and the owner call for with `activated`, and runs a hook only when they differ, so it can
 * be called after any change. Hooks run inside `Guarded`, so a standard exception in one leaves
 * the flags as already set.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"

namespace Brindlecove::Engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshActivation();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->ActiveInHierarchy() || removing) {
        Log::Warning("{} cannot start a routine on the inactive object {}", TypeNameOf(typeid(*this)), owner->Name());
        return {};
    }
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Recorded before it runs, so that its first stretch can stop it too.
    RoutineScheduler& scheduler = Runtime::Current().routines;
    const RoutineHandle handle = routines.emplace_back(scheduler.Add(std::move(routine), typeid(*this)));
    scheduler.Launch(handle);
    return handle;
}

void Component::StopAllRoutines() {
    // The list is emptied before the first stop, so code that runs during a stop can change
    // `routines` without disturbing this loop.
    for (const RoutineHandle& handle : std::exchange(routines, {}))
        handle.Stop();
}

void Component::Create() {
    if (created || removing || !owner->ActiveInHierarchy())
        return;
    created = true;
    Guarded(*this, "OnCreated", [this] { OnCreated(); });
}

void Component::RefreshActivation() {
    const bool wanted = created && enabled && !removing && owner->ActiveInHierarchy();
    if (wanted == activated)
        return;
    // Set before the hook runs: an `OnActivated` that disables its own component then gets
    // `OnDeactivated` at once, nested inside it.
    activated = wanted;
    if (activated) {
        Runtime::Current().world.Enlist(*this);
        Guarded(*this, "OnActivated", [this] { OnActivated(); });
    } else {
        Guarded(*this, "OnDeactivated", [this] { OnDeactivated(); });
    }
}

void Component::NotifyRemoved() {
    if (std::exchange(removing, true))
        return;
    StopAllRoutines();
    // With `removing` set the wanted state is false, so an active component gets `OnDeactivated`
    // before `OnRemoved`.
    RefreshActivation();
    if (created)
        Guarded(*this, "OnRemoved", [this] { OnRemoved(); });
}

}
