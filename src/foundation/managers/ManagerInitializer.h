#pragma once

#include "foundation/managers/Manager.h"

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

/// Creates the managers one at a time in their authored order, then sends the player into a new or a saved game. It
/// outlives the start-up scene with the managers below it, until the title screen runs `DestroyManagers`.
class ManagerInitializer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Routine InitializeManagers();
    /// Last created first, one a frame, and then the initializer itself: run it on a component that stays.
    Engine::Routine DestroyManagers();

    std::vector<Engine::Ref<Engine::Template>> managerTemplates;
    Engine::Event<Engine::Ref<ManagerBase>> onManagerCreated;
    Engine::Event<Engine::Ref<ManagerBase>> onManagerReady;
    /// The objects of the managers that are ready.
    std::vector<Engine::Ref<Engine::SceneObject>> managers;

    /// The manager created last, ready or not; none before the first.
    Engine::Ref<ManagerBase> LatestManager() const { return latestManager; }

protected:
    void OnCreated() override;

private:
    Engine::Ref<ManagerBase> latestManager;
};

}
