/*
 * Separates the manager from the outside service: the manager awaits `Initialize` before it
 * reports, and calls `Cleanup` when it is deactivated.
 */
#pragma once

#include "engine/core/Routine.h"

namespace Brindlecove::Achievements {

class AchievementDef;
struct AchievementStatus;

/// Where the progress of achievements is reported.
class IAchievementService {
public:
    virtual ~IAchievementService() = default;

    virtual Engine::Routine Initialize() = 0;
    virtual void ReportProgress(const AchievementDef& def, const AchievementStatus& status) = 0;
    virtual void Cleanup() = 0;
};

}
