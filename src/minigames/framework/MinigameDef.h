#pragma once

#include "engine/content/Asset.h"

namespace Brindlecove::Engine {
class Scene;
}

namespace Brindlecove {

/// Names a minigame and the scene in which it is played.
class MinigameDef : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Scene> scene;
    /// The name or path by which the scene is loaded.
    std::string sceneName;
    std::string id;
    std::string displayName;
    std::string instruction;
};

}
