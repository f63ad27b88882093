#pragma once

#include "ui/widgets/DeviceText.h"

namespace Brindlecove {

/// The words with which a minigame opens, told for the device in use, so that a player on the keys or a gamepad
/// learns which of their buttons do it.
class MinigameKeysHint : public DeviceText {};

}
