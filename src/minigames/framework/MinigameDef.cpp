/*
 * Ties a minigame definition's fields to the names that content uses for them.
 */
#include "minigames/framework/MinigameDef.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void MinigameDef::Describe(Fields& fields) {
    fields("scene", scene);
    fields("sceneName", sceneName, "scene");
    fields("id", id);
    fields("displayName", displayName);
    fields("instruction", instruction);
}

}
