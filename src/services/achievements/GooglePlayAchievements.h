#pragma once

#include "engine/core/Object.h"
#include "services/achievements/IAchievementService.h"

#include <functional>
#include <string>

namespace Brindlecove::Achievements {

/// Reports to the phone's game service, as achievements of a hundred steps. Without a sign-in it reports nothing.
class GooglePlayAchievements : public Engine::Object, public IAchievementService {
public:
    /// Ends when the sign-in has succeeded, or has failed both silently and by hand.
    Engine::Routine Initialize() override;
    void ReportProgress(const AchievementDef& def, const AchievementStatus& status) override;
    void Cleanup() override {}

    /// Set by the first refused report, so that a lost connection does not flood the log.
    bool SuppressErrors() const { return _suppressErrors; }
    void SetSuppressErrors(bool value);

private:
    void OnAuthenticated(bool succeeded, const std::string& error);
    void FinishSignIn(bool succeeded);
    std::function<void(bool)> LogOnFailure(std::string message);

    bool showLogs = false;
    bool isSignedIn = false;
    bool _suppressErrors = false;
    bool initialized = false;
};

}
