#pragma once

#include "engine/core/Math.h"

namespace Brindlecove {

/// Something in a world scene that takes a walker from one place to another over what the collision map blocks, such
/// as a rope swing. The content check follows it when it works out where a walker can go.
class IWayAcross {
public:
    virtual Engine::Vec2 WayAcrossFrom() const = 0;
    /// None, as a point at the origin, when the way is not set.
    virtual Engine::Vec2 WayAcrossTo() const = 0;

protected:
    ~IWayAcross() = default;
};

}
