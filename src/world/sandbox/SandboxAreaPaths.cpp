#include "characters/movement/AStarGrid.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "world/sandbox/SandboxArea.h"
#include "world/sandbox/SandboxProp.h"

namespace Brindlecove {

using namespace Engine;

void SandboxArea::BlockPathsUnderProps() {
    if (!pathGrid)
        pathGrid = FindComponent<AStarGrid>();
    if (!pathGrid)
        return;
    // Only cells that were free are ever taken, so giving them back frees no tile or other obstacle.
    for (Node* cell : blockedCells)
        cell->isSolid = false;
    blockedCells.clear();
    for (const Ref<SandboxProp>& prop : props) {
        for (const Ref<Collider2D>& collider : prop->Owner().GetComponentsInChildren<Collider2D>()) {
            if (!collider->IsTrigger())
                pathGrid->StampColliderInGrid(*collider, true, blockedCells);
        }
    }
}

}
