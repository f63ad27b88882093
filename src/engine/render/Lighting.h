#pragma once

#include "engine/core/Color.h"

#include <span>

namespace Brindlecove::Engine {

class DrawList;
class Light2D;
class ShadowCaster2D;

/// Adds a fan for each point light that ends at the casters to the light map, and returns the scene's ambient light:
/// the light map's colour where no point light reaches. The painter clears the map to that colour, since a clear costs
/// a software renderer next to nothing and a rectangle over the whole screen does not.
Color DrawLights(DrawList& list, std::span<Light2D* const> lights, std::span<ShadowCaster2D* const> casters);

}
