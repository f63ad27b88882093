#pragma once

#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/System.h"

#include <deque>

namespace Brindlecove::Engine {

/// A scene load that is under way.
struct SceneLoad {
    /// Rises to 0.9 while the scene is prepared, and is 1 once it has taken over.
    float progress = 0;
    bool isDone = false;
};

/// Swaps the world's scene, always at the start of a frame. A scene is named by its path ("Scenes/Worlds/Quay"), by its
/// name ("Quay") or by its build index. One that does not exist logs an error, and the old scene stays.
class Scenes : public System {
public:
    /// Takes over at the start of the next frame.
    static void Load(std::string_view nameOrPath);
    static void Load(int buildIndex) { Load(PathAt(buildIndex)); }
    /// Takes a few frames.
    static std::shared_ptr<const SceneLoad> LoadAsync(std::string_view nameOrPath);
    static std::shared_ptr<const SceneLoad> LoadAsync(int buildIndex) { return LoadAsync(PathAt(buildIndex)); }

    static Ref<Scene> Find(std::string_view nameOrPath);
    /// Empty for an index that no scene has.
    static std::string PathAt(int buildIndex);
    /// Both are empty before the first scene.
    static std::string ActivePath();
    static std::string ActiveName();

    /// Raised after a scene's objects have been created and activated, and before they begin.
    static Event<Scene&>& SceneLoaded();

    void OnInput() override;

private:
    struct Request {
        Ref<Scene> scene;
        std::shared_ptr<SceneLoad> load;
    };

    std::shared_ptr<SceneLoad> Enqueue(std::string_view nameOrPath);

    std::deque<Request> requests;
    Ref<Scene> active;
    Event<Scene&> sceneLoaded;
};

}
