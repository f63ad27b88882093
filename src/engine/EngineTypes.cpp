/*
 * Fills a TypeRegistry with the engine's own types, partly through the register functions of its
 * subsystems, and with named sets of the project's scene, layer, sorting layer and tag names.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/Template.h"
#include "engine/input/InputActionAsset.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace Brindlecove::Engine {

namespace {

std::set<std::string> SceneNamesAndPaths() {
    std::set<std::string> names;
    // Both forms go in: Scenes/Town/Harbor also adds Harbor. In a path without a slash, rfind
    // gives npos, and adding 1 wraps to 0, so the whole path is its name.
    for (const std::string& path : GetSystem<ContentLibrary>().PathsIn("Scenes"))
        names.insert({path, path.substr(path.rfind('/') + 1)});
    return names;
}

std::set<std::string> SetOf(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

}

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<ProjectSettings, Scene, Template>();
    types.Add<InputActionAsset>();
    RegisterPhysicsTypes(types);
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    types.Add<VideoPlayer>();
    // Passes the function, not its result: the ContentLibrary that it asks is built from this
    // registry, so it does not exist yet during registration.
    types.AddNameSet("scene", SceneNamesAndPaths);
    types.AddNameSet("layer", [] { return SetOf(ProjectSettings::Get().layers); });
    types.AddNameSet("sorting layer", [] { return SetOf(ProjectSettings::Get().sortingLayers); });
    types.AddNameSet("tag", [] { return SetOf(ProjectSettings::Get().tags); });
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
}

}
