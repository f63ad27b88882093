#pragma once

#include <span>

namespace Brindlecove::Engine {

class DrawList;
class Light2D;
class ShadowCaster2D;

/// Adds the shapes of the light map: the scene's ambient light, and a fan for each point light that ends at the
/// casters.
void DrawLights(DrawList& list, std::span<Light2D* const> lights, std::span<ShadowCaster2D* const> casters);

}
