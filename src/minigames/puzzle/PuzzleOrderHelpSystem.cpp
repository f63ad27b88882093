/*
 * Asks for hints every frame in two cases: once when the manager reports the pieces laid out, and
 * later whenever the help manager is initialized and the player is idle. Both cases end in
 * ShowHelpHand, which queues the hints by name and then runs them together.
 */
#include "minigames/puzzle/PuzzleOrderHelpSystem.h"

#include "engine/Engine.h"
#include "minigames/help/MinigameHelpAction.h"
#include "minigames/puzzle/PuzzleOrderManager.h"
#include "minigames/puzzle/PuzzleOrderPiece.h"

namespace Brindlecove {

using namespace Engine;

void PuzzleOrderHelpSystem::OnBegin() {
    Prepare(*PuzzleOrderManager::Instance()->config);
}

void PuzzleOrderHelpSystem::OnFrame() {
    InitialHelp();
    CheckInactvity();
}

void PuzzleOrderHelpSystem::InitialHelp() {
    // The flag is exchanged only after the layout is ready, so frames before that do not use up
    // the first hint.
    if (PuzzleOrderManager::Instance()->gameInitialized && !std::exchange(initialized, true))
        ShowHelpHand();
}

void PuzzleOrderHelpSystem::CheckInactvity() {
    if (Help().initialized && IsIdle())
        ShowHelpHand();
}

void PuzzleOrderHelpSystem::ShowHelpHand() {
    if (Help().inExecution)
        return;
    Help().ResetTimeInteraction();
    for (int id = 0; id < Count(Help().actions); ++id) {
        // The lookup works only after Initialization has named each piece's action with the same
        // HintName.
        const Ref<MinigameHelpAction> action = Help().GetHelpAction(PuzzleOrderPiece::HintName(id));
        if (!action->GetComponentInParent<PuzzleOrderPiece>()->isSelected && !action->executed)
            Help().AddInCurrentsActionsList(action->actionName);
    }
    Help().ExecuteAllActionsInList();
}

}
