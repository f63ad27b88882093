/*
 * Lets the first initializer start and own the game client, and shuts that client down on
 * deactivation.
 */
#include "services/clients/GameClientInitializer.h"

#include "engine/Engine.h"
#include "services/clients/MobileGameClient.h"

namespace Brindlecove::GameClients {

using namespace Engine;

void GameClientInitializer::Describe(Fields& fields) {
    fields("_steamID", _steamID);
    fields("_pushAppID", _pushAppID);
}

void GameClientInitializer::OnCreated() {
    if (instance) {
        Destroy(Owner());
        return;
    }
    instance = this;
    Owner().KeepAcrossScenes();

    client = std::make_unique<Mobile::MobileGameClient>(_pushAppID);
    client->Init();
    // Read only after Init, since a client such as SteamGameClient reports a failed start by
    // setting this flag.
    if (connectionFailed)
        client = std::make_unique<NoClient>();
}

void GameClientInitializer::OnDeactivated() {
    // A duplicate leaves OnCreated before it makes a client.
    if (client)
        client->Shutdown();
}

}
