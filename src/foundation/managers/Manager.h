#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// A long-lived service of the game. It initialises itself over as many frames as it needs, tells the boot screen what
/// it is doing meanwhile, and reports when it is ready.
class ManagerBase : public Engine::Component {
public:
    bool IsInitialized() const { return _isInitialized; }
    float Progress() const { return _progress; }
    const std::string& LoadStep() const { return _loadStep; }
    const std::string& FantasyStep() const { return _fantasyStep; }

    virtual void DestroyThyself() {}

    Engine::Event<> onManagerInitialized;
    /// For a manager that cannot reach an outside service it depends on.
    Engine::Event<> onConnectionFailed;

protected:
    /// An override does its own work and ends with `co_await BecomeReady()`.
    virtual Engine::Routine Initialize();
    Engine::RoutineHandle BecomeReady() { return StartRoutine(ManagerBase::Initialize()); }

    /// Starts the manager that holds the single instance; a duplicate destroys its object.
    void StartUnlessDuplicate(bool isDuplicate);
    void DestroyOwner();

    float _progress = 0;
    std::string _loadStep = "Initializing";
    /// What the boot screen shows.
    std::string _fantasyStep;

private:
    bool _isInitialized = false;
};

/// A manager of which one exists at a time, across scene loads, until the title screen tears it down.
template <class T>
class Manager : public ManagerBase {
public:
    /// None before the manager is created and after it is torn down.
    static Engine::Ref<T> Instance() { return _instance; }

    void DestroyThyself() override {
        _instance = nullptr;
        DestroyOwner();
    }

protected:
    /// An override calls this one.
    void OnCreated() override {
        const bool isDuplicate = static_cast<bool>(_instance);
        if (!isDuplicate)
            _instance = static_cast<T*>(this);
        StartUnlessDuplicate(isDuplicate);
    }

private:
    static inline Engine::Ref<T> _instance;
};

}
