/*
 * Loads the shared counters, fills in those that are missing, and then turns each change of a
 * counter into reports and a save. A change travels from `TrackedVariables` through its event to
 * `OnValueChanged`, which uses the index to find the achievements to check. `Initialize` must
 * build that index and the service before it subscribes to the event.
 */
#include "services/achievements/AchievementManager.h"

#include "engine/Engine.h"
#include "foundation/saves/SaveLoadService.h"
#include "services/achievements/AchievementDef.h"
#include "services/achievements/AchievementServiceFactory.h"
#include "services/achievements/AchievementVariable.h"

namespace Brindlecove::Achievements {

using namespace Engine;

void AchievementManager::Describe(Fields& fields) {
    fields("_achievementDefs", _achievementDefs);
    fields("_saveService", _saveService);
}

Routine AchievementManager::Initialize() {
    _loadStep = _fantasyStep = "Loading achievements";
    if (const auto stored = _saveService->LoadAchievementVariables())
        trackedVariables = TrackedVariables(*stored);
    // Runs after the stored counters are loaded, so it only fills gaps: a stored 7 stays 7 even
    // where the authored initial value is 0.
    InitializeVariables();

    achievementService = AchievementServiceFactory::CreateService();
    co_await achievementService->Initialize();
    // Subscribed last, because the handler uses `achievementService` without a null check, and the
    // initial values set above should not count as changes.
    trackedVariables.ValueChangedEvent.Add(this, &AchievementManager::OnValueChanged);
    co_await BecomeReady();
}

void AchievementManager::OnDeactivated() {
    trackedVariables.ValueChangedEvent.Remove(this, &AchievementManager::OnValueChanged);
    // The service is still null when deactivation comes before `Initialize` has created it.
    if (achievementService)
        achievementService->Cleanup();
}

void AchievementManager::InitializeVariables() {
    affectedAchievements.clear();
    for (const Ref<AchievementDef>& def : _achievementDefs) {
        for (const AchievementCondition& condition : def->Conditions()) {
            const AchievementVariable& variable = *condition.variable;
            // Two conditions of one achievement may use the same counter; it must still be checked
            // and reported once per change.
            AddUnique(affectedAchievements[variable.VariableID()], def);
            if (int value = 0; !trackedVariables.TryGetValue(variable.VariableID(), value))
                trackedVariables.SetValue(variable.VariableID(), variable.InitialValue());
        }
    }
    SaveVariables();
}

void AchievementManager::OnValueChanged(const std::string& variableID, int /*newValue*/) {
    const auto affected = affectedAchievements.find(variableID);
    if (affected == affectedAchievements.end())
        return;
    for (const Ref<AchievementDef>& def : affected->second) {
        // The check reads all counters of the achievement, not just the one that changed.
        const AchievementStatus status = def->Check(trackedVariables);
        if (!status.shouldNotReportProgress)
            achievementService->ReportProgress(*def, status);
    }
    SaveVariables();
}

void AchievementManager::SaveVariables() {
    _saveService->SaveAchievementVariables(trackedVariables.GetSerialized());
}

}
