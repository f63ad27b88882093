#pragma once

#include "services/achievements/GooglePlayAchievements.h"

#include <memory>

namespace Brindlecove::Achievements {

/// Chooses the achievement service: the same one on every platform.
struct AchievementServiceFactory {
    static std::unique_ptr<IAchievementService> CreateService() { return std::make_unique<GooglePlayAchievements>(); }
};

}
