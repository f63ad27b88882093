#pragma once

#include "foundation/managers/Manager.h"
#include "services/achievements/IAchievementService.h"
#include "services/achievements/TrackedVariables.h"

#include <map>
#include <memory>

namespace Brindlecove::Services {
class SaveLoadService;
}

namespace Brindlecove::Achievements {

/// Keeps the achievement counters, which all save slots share. When one changes, it reports the progress of every
/// achievement that depends on it.
class AchievementManager : public Manager<AchievementManager> {
public:
    using AchievementList = std::vector<Engine::Ref<AchievementDef>>;
    /// For each counter's id, the achievements that use it: each once, in their authored order.
    using AchievementIndex = std::map<std::string, AchievementList>;

    void Describe(Engine::Fields& fields) override;

    TrackedVariables& GetTrackedVariables() { return trackedVariables; }
    void SetTrackedVariables(const TrackedVariables& value) { trackedVariables = value; }
    const AchievementIndex& AffectedAchievements() const { return affectedAchievements; }
    void SetAffectedAchievements(AchievementIndex value) { affectedAchievements = std::move(value); }
    const AchievementList& AchievementDefs() const { return _achievementDefs; }
    IAchievementService* AchievementService() const { return achievementService.get(); }
    void SetAchievementService(std::unique_ptr<IAchievementService> value) { achievementService = std::move(value); }
    const Engine::Ref<Services::SaveLoadService>& SaveService() const { return _saveService; }

    void OnValueChanged(const std::string& variableID, int newValue);
    void SaveVariables();
    /// Builds the index, and gives each counter in it that is not tracked yet its initial value.
    void InitializeVariables();

protected:
    Engine::Routine Initialize() override;
    void OnDeactivated() override;

private:
    TrackedVariables trackedVariables;
    AchievementIndex affectedAchievements;
    AchievementList _achievementDefs;
    std::unique_ptr<IAchievementService> achievementService;
    Engine::Ref<Services::SaveLoadService> _saveService;
};

}
