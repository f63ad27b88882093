#include "engine/platform/OutsideServices.h"

namespace Brindlecove::Engine {

namespace {

class AbsentGameService : public GameService {
public:
    void SetDebugLogging(bool) override {}
    void Activate() override {}
    // The callbacks in these classes are called unconditionally, and an empty `std::function`
    // would throw `std::bad_function_call`, so callers must pass a real one.
    void Authenticate(SignInAnswer answer) override { answer(false, "There is no game service on this platform"); }
    void SignInManually(Answer answer) override { answer(false); }
    void ReportProgress(const std::string&, double, Answer answer) override { answer(false); }
    void SetStepsAtLeast(const std::string&, int, Answer answer) override { answer(false); }
};

class AbsentDesktopStore : public DesktopStore {
public:
    // Callers must be ready for this `StartError`, since it is the one sign that the store is
    // absent.
    void Initialize(std::uint32_t) override { throw StartError("There is no store client on this platform"); }
    void Shutdown() override {}
    bool IsAchieved(const std::string&) const override { return false; }
    void Unlock(const std::string&) override {}
    void SetStatistic(const std::string&, int) override {}
    void StoreStatistics() override {}
};

class AbsentPushNotifications : public PushNotifications {
public:
    void Initialize(const std::string&) override {}
};

class AbsentSocialNetwork : public SocialNetwork {
public:
    bool IsInitialized() const override { return false; }
    // `finished` means only that the attempt is over; `IsInitialized` is still false when it runs.
    void Initialize(std::function<void()> finished) override { finished(); }
    void ActivateApp() override {}
};

class AbsentAppServices : public AppServices {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override {
        answer(DependencyStatus::Missing);
    }
    // Agrees with the `Missing` status above, so code that skips the status check must handle null
    // here.
    std::shared_ptr<App> DefaultApp() override { return nullptr; }
};

class AbsentCrashReporter : public CrashReporter {
public:
    // `configure` is never called, so nothing may depend on its side effects.
    bool Start(const std::function<void(Options&)>&) override { return false; }
};

}

OutsideServices::OutsideServices()
    : gameService(std::make_unique<AbsentGameService>()), desktopStore(std::make_unique<AbsentDesktopStore>()),
      pushNotifications(std::make_unique<AbsentPushNotifications>()),
      socialNetwork(std::make_unique<AbsentSocialNetwork>()), appServices(std::make_unique<AbsentAppServices>()),
      crashReporter(std::make_unique<AbsentCrashReporter>()) {}

}
