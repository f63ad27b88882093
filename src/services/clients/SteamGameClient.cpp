/*
 * Starts the desktop store and stops game time while its overlay is open. A failed start does not
 * leave Init as an exception but sets a flag on GameClientInitializer.
 */
#include "services/clients/SteamGameClient.h"

#include "engine/Engine.h"
#include "engine/platform/OutsideServices.h"
#include "services/clients/GameClientInitializer.h"

namespace Brindlecove::GameClients::Steam {

using namespace Engine;

void SteamGameClient::Init() {
    DesktopStore& store = *GetSystem<OutsideServices>().desktopStore;
    try {
        store.Initialize(steamID);
        Log::Info("Steam Client initialized");
        // Skipped when Initialize throws, so a failed start subscribes nothing.
        store.overlayShown.Add(this, &SteamGameClient::OnOverlay);
    } catch (const DesktopStore::StartError& error) {
        Log::Error("Steam Client initialization failed! \n{}", error.what());
        GameClientInitializer::Instance()->SetConnectionFailed(true);
    }
}

void SteamGameClient::Shutdown() {
    DesktopStore& store = *GetSystem<OutsideServices>().desktopStore;
    store.Shutdown();
    store.overlayShown.Remove(this, &SteamGameClient::OnOverlay);
}

void SteamGameClient::OnOverlay(bool isOpen) {
    // The scale is saved before it is overwritten: at 0.5, opening stores 0.5 and sets 0, and
    // closing sets 0.5 again.
    if (isOpen)
        previousTimeScale = Time::Scale();
    Time::SetScale(isOpen ? 0 : previousTimeScale);
}

}
