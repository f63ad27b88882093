#pragma once

#include "engine/core/Host.h"
#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Brindlecove::Engine {

/// The one running engine: its clock, objects, routines and systems, and the order of a frame. There is one at a time;
/// `Time`, `Random`, `Log` and the other free functions speak to it, so game code never needs this header.
class Runtime {
public:
    explicit Runtime(LogListener logListener);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static bool Exists() { return current != nullptr; }
    static Runtime& Current() { return *current; }

    /// Adds a system that `GetSystem<T>` will find.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& added = *system;
        systems.push_back({&Detail::systemKey<T>, std::move(system)});
        return added;
    }
    template <class T, class... Args>
    T& EmplaceSystem(Args&&... args) {
        return AddSystem(std::make_unique<T>(std::forward<Args>(args)...));
    }
    System* FindSystem(const void* key) const;

    /// Runs one frame that lasts `seconds` of real time. Throws what the frame failed with, when it cannot go on.
    void Step(double seconds);

    Logger logger;
    Clock clock;
    RandomGenerator random;
    RoutineScheduler routines;
    World world;
    Platform platform = Platform::Desktop;
    bool quitRequested = false;
    std::exception_ptr failure;

private:
    struct Entry {
        const void* key;
        std::unique_ptr<System> system;
    };

    void RunPhase(void (System::*phase)(), std::string_view name);
    void RunFixedSteps();

    static inline Runtime* current = nullptr;

    std::vector<Entry> systems;
};

}
