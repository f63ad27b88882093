/*
 * Passes on the outlines of the tilemap collider beside it, or nothing unless that is
 * `usedByComposite`.
 */
#include "engine/physics/CompositeCollider2D.h"

#include "engine/physics/TilemapCollider2D.h"

namespace Brindlecove::Engine {

std::vector<std::vector<Vec2>> CompositeCollider2D::Paths() const {
    const Ref<TilemapCollider2D> cells = GetComponent<TilemapCollider2D>();
    if (!cells || !cells->usedByComposite)
        return {};
    return cells->Outlines();
}

}
