#pragma once

#include "engine/core/Math.h"

/// The picture's size in real pixels. Screen points count from the lower-left corner, with y up.
namespace Brindlecove::Engine::Screen {

int Width();
int Height();
Vec2 Size();
/// Width over height.
float Aspect();

}
