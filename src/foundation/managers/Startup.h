/*
 * Declares a component that holds references to its widgets and to the initializer, and keeps the
 * followed manager and the dot animation as private state.
 */
#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Image;
class Text;
}

namespace Brindlecove {

class ManagerBase;
class ManagerInitializer;

/// The boot screen: says what the manager being created is doing, with a percentage and running dots.
class Startup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void OnManagerCreated(Engine::Ref<ManagerBase> manager);
    void OnManagerConnectionFailed();
    void UpdateText();

    Engine::Ref<Engine::Text> stepText;
    Engine::Ref<Engine::Text> errorText;
    Engine::Ref<Engine::Image> bar;
    float updateInterval = 0.2f;
    int numMaxPeriods = 3;
    Engine::Ref<ManagerInitializer> managerInitializer;

protected:
    void OnActivated() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    // Seconds left until the next redraw; zero or less means that one is due.
    float updateCooldownTimer = 0;
    int numPeriods = 1;
    // Empty until the first manager is heard of, and `OnFrame` draws nothing until then.
    Engine::Ref<ManagerBase> currentManager;
};

}
