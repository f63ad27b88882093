#include "characters/camera/CombatCameraCollider.h"

#include "characters/EntityManager.h"
#include "characters/camera/CameraController2D.h"
#include "characters/movement/AStarGrid.h"
#include "engine/Engine.h"
#include "engine/physics/EdgeCollider2D.h"
#include "foundation/scenes/SceneManager.h"

namespace Brindlecove {

using namespace Engine;

void CombatCameraCollider::OnBegin() {
    edgeCollider = GetComponent<EdgeCollider2D>();
}

void CombatCameraCollider::OnFrame() {
    const CameraController2D& camera = *SceneManager::Instance()->cameraController;
    const EntityManager& entities = *EntityManager::Instance();
    // The top is lowered because it stops feet, and the rest of the player should stay in view.
    const Rect fence{{camera.ViewPortLeft(), camera.ViewPortBottom()},
                     {camera.ViewPortRight(), camera.ViewPortTop() - entities.playerBounds.Height() / 2}};
    const Vec2 topLeft(fence.min.x, fence.max.y);
    edgeCollider->SetPoints({topLeft, fence.max, {fence.max.x, fence.min.y}, fence.min, topLeft});
    edgeCollider->SetEnabled(fence.Contains(entities.PlayerPosition()));

    if (noPathfindingObstacle)
        FreeNodes();
    else
        pathfinder->ApplyCombatCameraObstacle(*edgeCollider, nodesModified);
}

void CombatCameraCollider::OnDeactivated() {
    FreeNodes();
}

void CombatCameraCollider::FreeNodes() {
    // When the scene is left, the grid and its cells may have gone first.
    if (pathfinder) {
        for (Node* node : nodesModified)
            node->isSolid = false;
    }
    nodesModified.clear();
}

}
