#pragma once

#include "engine/render/Renderer.h"

namespace Brindlecove {

/// Draws what the grid and the pathfinder on its object ask to have shown: free cells in white, solid ones in green and
/// the latest path in red.
class PathDebugView : public Engine::Renderer {
public:
    /// Adds one to the object, unless it has one.
    static void AddTo(Engine::SceneObject& object);

    void Draw(Engine::DrawList& list) override;
};

}
