#pragma once

namespace Brindlecove {

/// The compass of movement and facing; up is towards greater y.
enum class CharacterDirection { Up, Down, Left, Right, UpRight, UpLeft, DownRight, DownLeft, None };

}
