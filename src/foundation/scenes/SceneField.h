#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace Brindlecove::Engine {
class Scene;
}

namespace Brindlecove {

/// Names a scene inside authored data.
struct SceneField {
    void Describe(Engine::Fields& fields);

    const std::string& SceneName() const { return sceneName; }
    operator const std::string&() const { return sceneName; }

    /// For editors; the game goes by the name.
    Engine::Ref<Engine::Scene> sceneAsset;
    std::string sceneName;
};

/// The editor's switch for opening a scene by itself. The game never does so.
struct SceneAutoloaderConfig {
    static constexpr std::string_view STRING_SHOULD_AUTOLOAD_SCENE = "SceneAutoloaderConfig.ShouldAutoloadScene";
    static constexpr std::string_view STRING_NEXT_SCENE = "SceneAutoloaderConfig.NextScene";

    static bool ShouldAutoloadScene() { return false; }
    static void SetShouldAutoloadScene(bool) {}
    static std::string NextScene() { return {}; }
    static void SetNextScene(std::string_view) {}
};

}
