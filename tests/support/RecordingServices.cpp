#include "support/RecordingServices.h"

#include <fmt/core.h>

#include <set>

namespace Brindlecove::Testing {

namespace {

template <class Service>
class StandIn : public Service {
public:
    explicit StandIn(std::shared_ptr<RecordingServices::Record> record) : record(std::move(record)) {}

protected:
    // The format is checked against the arguments when the code is compiled. The method is not
    // const, so const queries such as `IsAchieved` leave no line in the list.
    template <class... Arguments>
    void Note(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        record->calls.push_back(fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    std::shared_ptr<RecordingServices::Record> record;
};

class GameServiceStandIn : public StandIn<Engine::GameService> {
public:
    using StandIn::StandIn;

    void SetDebugLogging(bool enabled) override { Note("SetDebugLogging {}", enabled); }
    void Activate() override { Note("Activate"); }
    void Authenticate(SignInAnswer answer) override {
        // Noted before the answer, so that calls the answer leads to come after this one in the
        // list.
        Note("Authenticate");
        answer(record->authenticates, record->authenticates ? "" : "Nobody is signed in");
    }
    void SignInManually(Answer answer) override {
        Note("SignInManually");
        answer(record->signsInManually);
    }
    void ReportProgress(const std::string& id, double percent, Answer answer) override {
        Note("ReportProgress {} {}", id, percent);
        answer(record->acceptsReports);
    }
    void SetStepsAtLeast(const std::string& id, int steps, Answer answer) override {
        Note("SetStepsAtLeast {} {}", id, steps);
        answer(record->acceptsReports);
    }
};

class DesktopStoreStandIn : public StandIn<Engine::DesktopStore> {
public:
    using StandIn::StandIn;

    void Initialize(std::uint32_t id) override {
        // Noted before the throw, so a failed start shows in the list as well. The prefix tells
        // this call from the `Initialize` of the other services.
        Note("Store.Initialize {}", id);
        if (!record->storeStarts)
            throw StartError("The store is closed");
    }
    void Shutdown() override { Note("Store.Shutdown"); }
    bool IsAchieved(const std::string& id) const override { return achieved.contains(id); }
    void Unlock(const std::string& id) override {
        Note("Unlock {}", id);
        achieved.insert(id);
    }
    void SetStatistic(const std::string& name, int value) override { Note("SetStatistic {} {}", name, value); }
    void StoreStatistics() override { Note("StoreStatistics"); }

private:
    std::set<std::string> achieved;
};

class PushStandIn : public StandIn<Engine::PushNotifications> {
public:
    using StandIn::StandIn;

    void Initialize(const std::string& id) override { Note("Push.Initialize {}", id); }
};

class SocialStandIn : public StandIn<Engine::SocialNetwork> {
public:
    using StandIn::StandIn;

    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void()> finished) override {
        Note("Social.Initialize");
        // Set before the callback, which may ask `IsInitialized`. The callback runs even if the
        // network is told not to start, and then finds it false.
        isInitialized = record->socialNetworkStarts;
        finished();
    }
    void ActivateApp() override { Note("ActivateApp"); }

private:
    bool isInitialized = false;
};

class AppServicesStandIn : public StandIn<Engine::AppServices> {
public:
    using StandIn::StandIn;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override {
        Note("CheckAndFixDependencies");
        answer(record->dependencies);
    }
    // Makes a new app for each call and notes nothing.
    std::shared_ptr<App> DefaultApp() override { return std::make_shared<App>(App{"default"}); }
};

}

void RecordingServices::Install(Engine::OutsideServices& services) const {
    services.gameService = std::make_unique<GameServiceStandIn>(record);
    services.desktopStore = std::make_unique<DesktopStoreStandIn>(record);
    services.pushNotifications = std::make_unique<PushStandIn>(record);
    services.socialNetwork = std::make_unique<SocialStandIn>(record);
    services.appServices = std::make_unique<AppServicesStandIn>(record);
}

}
