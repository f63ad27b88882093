/*
 * Signs the player in and then passes achievement progress to the platform's game service. Sign-in
 * is driven by callbacks: a silent attempt comes first, a manual one follows if it fails, and both
 * paths end in `FinishSignIn`, which lets the waiting `Initialize` go on. Its outcome decides
 * whether `ReportProgress` sends anything.
 */
#include "services/achievements/GooglePlayAchievements.h"

#include "engine/Engine.h"
#include "engine/platform/OutsideServices.h"
#include "services/achievements/AchievementDef.h"

namespace Brindlecove::Achievements {

using namespace Engine;

namespace {

constexpr float fullPercent = 100;

GameService& Service() {
    return *GetSystem<OutsideServices>().gameService;
}

}

Routine GooglePlayAchievements::Initialize() {
    initialized = false;
    Service().SetDebugLogging(showLogs);
    Service().Activate();
    // The answer may come later, so the callback tests its reference before using the object.
    Service().Authenticate([self = Ref(this)](bool succeeded, const std::string& error) {
        if (self)
            self->OnAuthenticated(succeeded, error);
    });
    // Waits for `initialized`, not `isSignedIn`: a failed sign-in must end the wait too, or the
    // manager that awaits this would never become ready.
    while (!initialized)
        co_await NextFrame();
}

void GooglePlayAchievements::OnAuthenticated(bool succeeded, const std::string& error) {
    if (succeeded) {
        FinishSignIn(true);
        return;
    }
    Log::Info("google play sign in failed, requesting manual sign in");
    Log::Error(error);
    // `initialized` stays false here, so `Initialize` keeps waiting until the player has answered
    // the manual sign-in.
    Service().SignInManually([self = Ref(this)](bool signedIn) {
        if (self)
            self->FinishSignIn(signedIn);
    });
}

void GooglePlayAchievements::FinishSignIn(bool succeeded) {
    initialized = true;
    isSignedIn = succeeded;
    if (succeeded)
        Log::Info("google play sign in success");
    else
        Log::Error("google play manual sign in failed. achievements will not be reported");
}

void GooglePlayAchievements::ReportProgress(const AchievementDef& def, const AchievementStatus& status) {
    if (!isSignedIn)
        return;
    // Progress is a fraction and the service takes percent; the clamp keeps unusual targets or
    // negative counters inside 0 to 100.
    const float percent = std::clamp(status.progress * fullPercent, 0.0f, fullPercent);
    if (status.shouldUnlock) {
        Service().ReportProgress(def.AndroidID(), percent,
                                 LogOnFailure("Google Play: failed to report progress for " + def.DisplayName()));
    } else {
        // The cast drops the fraction: progress 0.456 gives 45.6 percent and is sent as 45 steps.
        Service().SetStepsAtLeast(def.AndroidID(), static_cast<int>(percent),
                                  LogOnFailure("Google Play: progress steps for " + def.DisplayName() + " failed"));
    }
}

// The message is moved into the callback, which outlives this call. The first failure is logged
// and sets the flag that silences later ones, for all achievements alike.
std::function<void(bool)> GooglePlayAchievements::LogOnFailure(std::string message) {
    return [self = Ref(this), message = std::move(message)](bool succeeded) {
        if (succeeded || !self || self->SuppressErrors())
            return;
        Log::Error(message);
        self->SetSuppressErrors(true);
    };
}

void GooglePlayAchievements::SetSuppressErrors(bool value) {
    // Warns only when suppression is switched on, not when it is set again.
    if (value && !_suppressErrors)
        Log::Warning("[google play achievments] suppressing achievmnent reporting errors for this session");
    _suppressErrors = value;
}

}
