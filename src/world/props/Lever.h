#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// A switch or a pressure plate that adds its weight to doors.
class Lever : public Engine::Component {
public:
    void Toggle();

    /// The gravity gun's gold magnet toggles it.
    bool isGold = false;
    bool isActivated = false;
};

}
