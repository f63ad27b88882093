/*
 * Starts three outside services in turn. The social network and the app services report through
 * callbacks, so a return from Init does not mean that they are ready.
 */
#include "services/clients/MobileGameClient.h"

#include "engine/Engine.h"

namespace Brindlecove::GameClients::Mobile {

using namespace Engine;

void MobileGameClient::Init() {
    GetSystem<OutsideServices>().pushNotifications->Initialize(pushAppID);
    SocialInit();
    AppServicesInit();
}

void MobileGameClient::SocialInit() {
    SocialNetwork& network = *GetSystem<OutsideServices>().socialNetwork;
    if (network.IsInitialized()) {
        network.ActivateApp();
        return;
    }
    // The callback looks at the state again, because it runs for a failed start too.
    network.Initialize([&network] {
        if (network.IsInitialized())
            network.ActivateApp();
        else
            Log::Info("Failed to initialize the social network's library");
    });
}

void MobileGameClient::AppServicesInit() {
    AppServices& services = *GetSystem<OutsideServices>().appServices;
    // self is tested because the client may be gone when the status arrives. Unless that is
    // Available, app stays null.
    services.CheckAndFixDependencies([&services, self = Ref(this)](AppServices::DependencyStatus status) {
        if (status != AppServices::DependencyStatus::Available)
            Log::Error("Could not resolve all dependencies of the app services: {}", EnumName(status));
        else if (self)
            self->app = services.DefaultApp();
    });
}

}
