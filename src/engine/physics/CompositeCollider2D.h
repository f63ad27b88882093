#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Brindlecove::Engine {

/// The merged shape of the tilemap collider on its object, once that is `usedByComposite`. Contacts and queries go on
/// naming the tilemap collider.
class CompositeCollider2D : public Component {
public:
    /// One closed path around each group of cells and each hole in one, in the object's own space, as painted now.
    std::vector<std::vector<Vec2>> Paths() const;
};

}
