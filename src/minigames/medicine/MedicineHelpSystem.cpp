/*
 * Chooses which hints to run from what lies on the table. The flags come from the table's own
 * frame update, and the hints run through the shared help object. A drag of an item resets the
 * idle time and releases the running hints.
 */
#include "minigames/medicine/MedicineHelpSystem.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "minigames/help/MinigameHelpAction.h"
#include "minigames/medicine/MedicineGameManager.h"
#include "minigames/medicine/MedicineTableMix.h"

namespace Brindlecove {

using namespace Engine;

// A default that content can replace under the key "inactivityTime".
MedicineHelpSystem::MedicineHelpSystem() {
    idleThreshold = 5;
}

void MedicineHelpSystem::Describe(Fields& fields) {
    fields("inactivityTime", idleThreshold);
    fields("tableMix", tableMix);
    fields("actionsMaterials", actionsMaterials);
    fields("actionsTools", actionsTools);
}

void MedicineHelpSystem::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(tableMix), "tableMix is missing");
}

void MedicineHelpSystem::OnBegin() {
    Prepare(*MedicineGameManager::Instance()->config);
}

void MedicineHelpSystem::OnFrame() {
    // The first frame passes without the idle test, so hints appear at once; later ones wait for
    // idleness and for the running hints to end.
    if (initialized && (!IsIdle() || Help().inExecution))
        return;
    initialized = true;
    if (!tableMix->hasTool && !tableMix->hasMaterial)
        Help().AddAllActionsInCurrentList();
    else if (!tableMix->hasTool)
        Help().currentActions = actionsTools;
    else if (!tableMix->hasMaterial)
        Help().currentActions = actionsMaterials;
    Help().ExecuteAllActionsInList();
}

}
