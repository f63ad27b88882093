/*
 * Queues scene loads and carries them out one at a time in `OnInput`, in the order of the
 * requests. The queue and the caller share a `SceneLoad`, whose `progress` also steers the work:
 * below 0.9 a request is still being prepared, and from there on its scene replaces the world's.
 */
#include "engine/content/Scenes.h"

#include "engine/content/Content.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/TreeCopy.h"
#include "engine/core/Lists.h"
#include "engine/core/Runtime.h"

namespace Brindlecove::Engine {

namespace {

constexpr float preparedProgress = 0.9f;

}

void Scenes::Load(std::string_view nameOrPath) {
    // Starting at 0.9 skips the preparation, so the swap comes as soon as the request is at the
    // front.
    GetSystem<Scenes>().Enqueue(nameOrPath)->progress = preparedProgress;
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string_view nameOrPath) {
    return GetSystem<Scenes>().Enqueue(nameOrPath);
}

std::shared_ptr<SceneLoad> Scenes::Enqueue(std::string_view nameOrPath) {
    const Ref<Scene> scene = Find(nameOrPath);
    if (!scene)
        Log::Error("there is no scene \"{}\"", nameOrPath);
    // A request without a scene is queued too, so that its handle still reaches `isDone`.
    return requests.emplace_back(Request{scene, std::make_shared<SceneLoad>()}).load;
}

Ref<Scene> Scenes::Find(std::string_view nameOrPath) {
    // The slash lets "Quay" match "Scenes/Worlds/Quay" but not "Scenes/OldQuay".
    const std::string ending = "/" + std::string(nameOrPath);
    for (const std::string& path : GetSystem<ContentLibrary>().PathsIn("Scenes")) {
        if (path == nameOrPath || path.ends_with(ending))
            return Content::Load<Scene>(path);
    }
    return {};
}

std::string Scenes::PathAt(int buildIndex) {
    const std::vector<std::string>& scenes = ProjectSettings::Get().scenes;
    return buildIndex >= 0 && buildIndex < Count(scenes) ? scenes[buildIndex] : "";
}

std::string Scenes::ActivePath() {
    const Ref<Scene>& scene = GetSystem<Scenes>().active;
    return scene ? scene->Path() : "";
}

std::string Scenes::ActiveName() {
    const Ref<Scene>& scene = GetSystem<Scenes>().active;
    return scene ? scene->Name() : "";
}

Event<Scene&>& Scenes::SceneLoaded() {
    return GetSystem<Scenes>().sceneLoaded;
}

void Scenes::OnInput() {
    if (requests.empty())
        return;
    const Request request = requests.front();
    if (request.scene && request.load->progress < preparedProgress) {
        request.scene->Root();
        // Two frames take an asynchronous load to 0.45 and then 0.9; the third makes the swap.
        request.load->progress += preparedProgress / 2;
        return;
    }

    // Removed before the handlers of `sceneLoaded` run, so that a load they ask for joins a queue
    // without this request.
    requests.pop_front();
    *request.load = {.progress = 1, .isDone = true};
    if (!request.scene)
        return;
    active = request.scene;
    // The world gets a copy, which leaves the scene's own tree for later loads.
    Runtime::Current().world.ReplaceScene(CopyTree(active->Root()));
    sceneLoaded.Raise(*active);
}

}
