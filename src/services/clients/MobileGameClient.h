#pragma once

#include "engine/platform/OutsideServices.h"
#include "services/clients/IGameClient.h"

namespace Brindlecove::GameClients::Mobile {

/// Starts push notifications, the social network and the app services. The game goes on without those that fail.
class MobileGameClient : public Engine::Object, public IGameClient {
public:
    explicit MobileGameClient(std::string pushAppID) : pushAppID(std::move(pushAppID)) {}

    void Init() override;
    void Shutdown() override {}
    void SocialInit();
    void AppServicesInit();

    std::string pushAppID;
    /// None until the app services have their dependencies.
    std::shared_ptr<Engine::AppServices::App> app;
};

}
