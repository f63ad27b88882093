#pragma once

#include "engine/core/Object.h"
#include "services/achievements/IAchievementService.h"

namespace Brindlecove::Achievements {

/// Reports to the desktop store: each counter is a statistic there, stored at every unlock and every saved game.
class SteamAchievements : public Engine::Object, public IAchievementService {
public:
    Engine::Routine Initialize() override;
    void ReportProgress(const AchievementDef& def, const AchievementStatus& status) override;
    void Cleanup() override;
    void SaveToSteam();
};

}
