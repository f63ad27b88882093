#pragma once

#include "quests/ObjectiveTrigger.h"

namespace Brindlecove {

/// The spot before a piece of the hub's furniture. It is armed from the start and is never used up.
class TimeLabPropTrigger : public ObjectiveTrigger {
public:
    /// Declares the four operations below too, for `triggerEvent` to be bound to.
    void Describe(Engine::Fields& fields) override;
    void OnPlayerEntered() override { triggerEvent.Raise(); }

    // Each does nothing while its manager does not exist.
    void OpenLevelSelectionUI();
    void GoToCharacterEditor();
    void OpenVendingMachineUI();
    void OpenSandboxUI();

    Engine::Event<> triggerEvent;
    /// Keeps the marker hidden.
    bool hideTrigger = false;

protected:
    void OnCreated() override;
};

}
