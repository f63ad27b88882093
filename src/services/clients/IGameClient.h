#pragma once

namespace Brindlecove::GameClients {

/// Starts and stops the outside services of one kind of platform.
class IGameClient {
public:
    virtual ~IGameClient() = default;

    virtual void Init() = 0;
    virtual void Shutdown() = 0;
};

}
