#pragma once

#include "engine/core/Component.h"
#include "services/clients/IGameClient.h"

#include <cstdint>
#include <memory>

namespace Brindlecove::GameClients {

/// Starts the game client once, at launch, and stays for the rest of the run. A later copy removes itself.
class GameClientInitializer : public Engine::Component {
public:
    /// Takes the place of a client that failed to start.
    class NoClient : public IGameClient {
    public:
        void Init() override {}
        void Shutdown() override {}
    };

    static Engine::Ref<GameClientInitializer> Instance() { return instance; }
    static void SetInstance(const Engine::Ref<GameClientInitializer>& value) { instance = value; }

    void Describe(Engine::Fields& fields) override;

    bool ConnectionFailed() const { return connectionFailed; }
    void SetConnectionFailed(bool value) { connectionFailed = value; }
    std::uint32_t SteamID() const { return static_cast<std::uint32_t>(_steamID); }
    const std::string& PushAppID() const { return _pushAppID; }
    IGameClient* Client() const { return client.get(); }
    void SetClient(std::unique_ptr<IGameClient> value) { client = std::move(value); }

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    static inline Engine::Ref<GameClientInitializer> instance;

    bool connectionFailed = false;
    int _steamID = 0;
    std::string _pushAppID;
    std::unique_ptr<IGameClient> client;
};

}
