#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"

/// Polling of the keyboard and the mouse, for debug shortcuts. Everything a player does goes through actions.
namespace Brindlecove::Engine::Input {

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);

/// In screen pixels from the bottom left corner.
Vec2 MousePosition();

}
