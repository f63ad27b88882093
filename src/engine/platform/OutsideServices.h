#pragma once

#include "engine/core/Event.h"
#include "engine/core/System.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// What the game asks of services that lie outside it. Every answer comes on the main thread, during the call or in a
// later frame, and may come after the asker is gone.

namespace Brindlecove::Engine {

/// A phone's game service: signs the player in and keeps their achievements.
class GameService {
public:
    using Answer = std::function<void(bool succeeded)>;
    using SignInAnswer = std::function<void(bool succeeded, const std::string& error)>;

    virtual ~GameService() = default;

    virtual void SetDebugLogging(bool enabled) = 0;
    virtual void Activate() = 0;
    /// Signs in without asking the player.
    virtual void Authenticate(SignInAnswer answer) = 0;
    virtual void SignInManually(Answer answer) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, Answer answer) = 0;
    virtual void SetStepsAtLeast(const std::string& achievementId, int steps, Answer answer) = 0;
};

/// The client of a desktop store: achievements, statistics and an overlay.
class DesktopStore {
public:
    class StartError : public std::runtime_error {
        using runtime_error::runtime_error;
    };

    virtual ~DesktopStore() = default;

    /// Throws a `StartError` when the client cannot be reached.
    virtual void Initialize(std::uint32_t applicationId) = 0;
    virtual void Shutdown() = 0;
    virtual bool IsAchieved(const std::string& achievementId) const = 0;
    virtual void Unlock(const std::string& achievementId) = 0;
    virtual void SetStatistic(const std::string& name, int value) = 0;
    virtual void StoreStatistics() = 0;

    /// Raised with true when the overlay opens and with false when it closes.
    Event<bool> overlayShown;
};

class PushNotifications {
public:
    virtual ~PushNotifications() = default;

    virtual void Initialize(const std::string& applicationId) = 0;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    /// `finished` is called whether or not it worked.
    virtual void Initialize(std::function<void()> finished) = 0;
    /// Records a launch of the game.
    virtual void ActivateApp() = 0;
};

class AppServices {
public:
    enum class DependencyStatus { Available, Disabled, UpdateRequired, Missing };

    struct App {
        std::string name;
    };

    virtual ~AppServices() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
    /// None until the dependencies are available.
    virtual std::shared_ptr<App> DefaultApp() = 0;
};

class CrashReporter {
public:
    struct Options {
        std::string environment;
    };

    /// The settings of the tool that hands a build's symbols to the service.
    struct CommandLineOptions {
        bool uploadSymbols = false;
    };

    virtual ~CrashReporter() = default;

    /// Lets `configure` adjust the options, and says whether crashes are reported from now on.
    virtual bool Start(const std::function<void(Options&)>& configure) = 0;
};

/// The outside services in use. Nothing stands behind them on this platform, and those that the game ships with say
/// so: whatever has an answer fails. A port or a test puts its own in their place before the first scene loads.
class OutsideServices : public System {
public:
    OutsideServices();

    std::unique_ptr<GameService> gameService;
    std::unique_ptr<DesktopStore> desktopStore;
    std::unique_ptr<PushNotifications> pushNotifications;
    std::unique_ptr<SocialNetwork> socialNetwork;
    std::unique_ptr<AppServices> appServices;
    std::unique_ptr<CrashReporter> crashReporter;
};

}
