/*
 * Fulfils the interface without any outside service: `Initialize` ends after one frame, and
 * reports and cleanup do nothing.
 */
#pragma once

#include "services/achievements/IAchievementService.h"

namespace Brindlecove::Achievements {

/// Reports to nobody.
class InternalAchievements : public IAchievementService {
public:
    Engine::Routine Initialize() override { co_await Engine::NextFrame(); }
    void ReportProgress(const AchievementDef&, const AchievementStatus&) override {}
    void Cleanup() override {}
};

}
