/*
 * Puts a grid and a pathfinder on one object, which is switched on last.
 */
#include "support/GridScene.h"

#include "characters/movement/AStarGrid.h"
#include "engine/Engine.h"

namespace Brindlecove::Testing {

using namespace Engine;

Ref<AStarPathfinding> MakePathfinder(Vec2 size, bool allowDiagonals) {
    const Ref<SceneObject> object = CreateObject("Grid");
    // Off while the parts are joined, so that the object first becomes active with the grid's
    // size, diagonals and border already set.
    object->SetActive(false);
    const Ref<AStarPathfinding> pathfinder = object->AddComponent<AStarPathfinding>();
    pathfinder->grid = object->AddComponent<AStarGrid>();
    pathfinder->grid->gridWorldSize = size;
    pathfinder->grid->allowDiagonals = allowDiagonals;
    pathfinder->grid->invisibleBorderTemplate = Content::Load<Template>("Templates/World/InvisibleBorder");
    object->SetActive(true);
    return pathfinder;
}

}
