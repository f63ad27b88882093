/*
 * Runs hints from two lists: actions holds those that the scene knows, and currentActions those
 * picked for showing. Names move a hint from the first to the second, executing raises its
 * onExecute, and releasing raises its onFinished. The flag inExecution stops the idle clock
 * meanwhile.
 */
#include "minigames/help/MinigameHelpManager.h"

#include "engine/Engine.h"
#include "minigames/help/MinigameHelpAction.h"

namespace Brindlecove {

using namespace Engine;

namespace {

/// An anchor may have been destroyed with the thing that it pointed at.
void SetExecuted(const Ref<MinigameHelpAction>& action, bool executed) {
    if (MinigameHelpAction* alive = action.Get()) {
        (executed ? alive->onExecute : alive->onFinished).Raise();
        // Set after the event, so handlers still see the earlier value.
        alive->executed = executed;
    }
}

auto Named(std::string_view name) {
    // Captures a view, not the text, so the predicate must not outlive the name it was given.
    return [name](const Ref<MinigameHelpAction>& action) { return action && action->actionName == name; };
}

}

void MinigameHelpManager::Describe(Fields& fields) {
    fields("actions", actions);
}

Ref<MinigameHelpAction> MinigameHelpManager::GetHelpAction(std::string_view actionName) const {
    return FirstWhere(actions, Named(actionName));
}

void MinigameHelpManager::AddInCurrentsActionsList(std::string_view action) {
    if (const Ref<MinigameHelpAction> found = GetHelpAction(action))
        AddUnique(currentActions, found);
}

void MinigameHelpManager::AddAllActionsInCurrentList() {
    currentActions.insert(currentActions.end(), actions.begin(), actions.end());
}

void MinigameHelpManager::ExecuteAllActionsInList() {
    // Walks a copy, since a handler may change currentActions.
    for (const Ref<MinigameHelpAction>& action : std::vector(currentActions))
        SetExecuted(action, true);
    inExecution = true;
}

void MinigameHelpManager::ExecuteAction(std::string_view actionName) {
    AddInCurrentsActionsList(actionName);
    SetExecuted(FirstWhere(currentActions, Named(actionName)), true);
    inExecution = true;
}

void MinigameHelpManager::ReleaseAllActionsInList() {
    // The list is emptied before the handlers run, so a hint that one of them adds is kept for the
    // next round.
    for (const Ref<MinigameHelpAction>& action : std::exchange(currentActions, {}))
        SetExecuted(action, false);
    initialized = true;
    inExecution = false;
}

void MinigameHelpManager::ReleaseAction(std::string_view actionName) {
    for (int index = 0; index < Count(currentActions); ++index) {
        if (const Ref<MinigameHelpAction> action = currentActions[index]; Named(actionName)(action)) {
            // The local reference keeps the hint at hand after its entry is erased.
            currentActions.erase(currentActions.begin() + index);
            SetExecuted(action, false);
        }
    }
}

void MinigameHelpManager::IncrementTimeWithoutInteraction() {
    if (!inExecution)
        timeWhithoutInteraction += Time::Delta();
}

}
