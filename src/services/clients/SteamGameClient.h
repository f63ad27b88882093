#pragma once

#include "engine/core/Object.h"
#include "services/clients/IGameClient.h"

#include <cstdint>

namespace Brindlecove::GameClients::Steam {

/// Starts the desktop store's client, and pauses the game while the store's overlay covers it.
class SteamGameClient : public Engine::Object, public IGameClient {
public:
    explicit SteamGameClient(std::uint32_t steamID) : steamID(steamID) {}

    void Init() override;
    void Shutdown() override;
    void OnOverlay(bool isOpen);

    float PreviousTimeScale() const { return previousTimeScale; }
    void SetPreviousTimeScale(float value) { previousTimeScale = value; }

private:
    float previousTimeScale = 1;
    std::uint32_t steamID;
};

}
