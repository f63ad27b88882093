/*
 * Binds both forms of an authored scene reference, of which only the path answers SceneName and
 * the string conversion.
 */
#include "foundation/scenes/SceneField.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void SceneField::Describe(Fields& fields) {
    fields("sceneAsset", sceneAsset).Means("the scene, when it is named by reference");
    fields("sceneName", sceneName, "scene").Means("the scene, by its full path, such as `Scenes/Worlds/Cellar`");
}

}
