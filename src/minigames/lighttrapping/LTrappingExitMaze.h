#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// The area at the maze's way out, which rescues the animals that enter it.
class LTrappingExitMaze : public Engine::Component {
public:
    void OnAreaEntered(Engine::Collider2D& other) override;
};

/// Marks the light that shows the way out.
class LTrappingExitLight : public Engine::Component {};

}
