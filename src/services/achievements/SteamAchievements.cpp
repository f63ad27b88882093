/*
 * Mirrors achievements and their counters to the desktop store. `ReportProgress` unlocks and sets
 * statistics, while `SaveToSteam` stores them, either right after an unlock or when the game is
 * saved. `Initialize` and `Cleanup` add and remove that second trigger as a pair.
 */
#include "services/achievements/SteamAchievements.h"

#include "engine/Engine.h"
#include "engine/platform/OutsideServices.h"
#include "foundation/data/DataManager.h"
#include "services/achievements/AchievementDef.h"
#include "services/achievements/AchievementVariable.h"

namespace Brindlecove::Achievements {

using namespace Engine;

Routine SteamAchievements::Initialize() {
    if (const auto data = DataManager::Instance())
        data->GameSavedEvent.Add(this, &SteamAchievements::SaveToSteam);
    co_await NextFrame();
}

void SteamAchievements::ReportProgress(const AchievementDef& def, const AchievementStatus& status) {
    DesktopStore& store = *GetSystem<OutsideServices>().desktopStore;
    // An achievement that is already unlocked counts as no unlock, so later counter changes do not
    // force a store each time.
    const bool unlocks = status.shouldUnlock && !store.IsAchieved(def.AchievementID());
    if (unlocks)
        store.Unlock(def.AchievementID());
    // Statistics are set even when nothing unlocks; an untracked counter is skipped rather than
    // sent as 0.
    for (const AchievementCondition& condition : def.Conditions()) {
        if (int value = 0; condition.variable->TryGetValue(value))
            store.SetStatistic(condition.variable->VariableID(), value);
    }
    if (unlocks)
        SaveToSteam();
}

void SteamAchievements::Cleanup() {
    if (const auto data = DataManager::Instance())
        data->GameSavedEvent.Remove(this, &SteamAchievements::SaveToSteam);
}

void SteamAchievements::SaveToSteam() {
    GetSystem<OutsideServices>().desktopStore->StoreStatistics();
}

}
