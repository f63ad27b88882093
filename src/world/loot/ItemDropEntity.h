#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// Loot that flies out of whatever dropped it and lies on the ground until the player touches it.
class ItemDropEntity : public Engine::Component {};

}
