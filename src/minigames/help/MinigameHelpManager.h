#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

class MinigameHelpAction;

/// Holds a minigame scene's hints, shows and releases them by name, and counts the time for which the player has been
/// idle. The minigame's own `MinigameHelpSystem` decides what to show and when.
class MinigameHelpManager : public Engine::Component {
public:
    /// The one created last.
    static Engine::Ref<MinigameHelpManager> Instance() { return instance; }

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<MinigameHelpAction> GetHelpAction(std::string_view actionName) const;
    void AddInCurrentsActionsList(std::string_view action);
    /// Also those that are in the list already.
    void AddAllActionsInCurrentList();
    void ExecuteAllActionsInList();
    void ExecuteAction(std::string_view actionName);
    void ReleaseAllActionsInList();
    /// The idle time stays stopped.
    void ReleaseAction(std::string_view actionName);
    void CleanCurrentActionsList() { currentActions.clear(); }
    void ResetTimeInteraction() { timeWhithoutInteraction = 0; }
    void IncrementTimeWithoutInteraction();

    /// Authored; what makes hint anchors at run time appends its own.
    std::vector<Engine::Ref<MinigameHelpAction>> actions;
    std::vector<Engine::Ref<MinigameHelpAction>> currentActions;
    float timeWhithoutInteraction = 0;
    /// The player has acted on the first hint.
    bool initialized = false;
    /// Hints are showing, and the idle time stands still.
    bool inExecution = false;

protected:
    void OnCreated() override { instance = this; }
    void OnFrame() override { IncrementTimeWithoutInteraction(); }

private:
    static inline Engine::Ref<MinigameHelpManager> instance;
};

}
