#include "foundation/scenes/SceneField.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void SceneField::Describe(Fields& fields) {
    fields("sceneAsset", sceneAsset);
    fields("sceneName", sceneName, "scene");
}

}
