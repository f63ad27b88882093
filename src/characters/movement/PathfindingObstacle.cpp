/*
 * Gives an object with a collider the "Obstacles" layer and the "PreventLOS" tag when it begins;
 * without one it logs a warning and changes neither.
 */
#include "characters/movement/PathfindingObstacle.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"

namespace Brindlecove {

void PathfindingObstacle::OnBegin() {
    if (!GetComponent<Engine::Collider2D>()) {
        Engine::Log::Warning("PathfindingObstacle: object {} is missing a Collider2D component.", Owner().Name());
        return;
    }
    Owner().SetLayer(Engine::LayerNamed("Obstacles"));
    Owner().SetTag("PreventLOS");
}

}
