#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// Marks the collider on its object as something that paths go around and that blocks the line of sight.
class PathfindingObstacle : public Engine::Component {
protected:
    void OnBegin() override;
};

}
