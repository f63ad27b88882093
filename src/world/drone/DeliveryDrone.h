#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// The drone that a quest calls in: it flies down onto a spot, lands, and later flies away.
class DeliveryDrone : public Engine::Component {
public:
    /// A hidden drone, which `Initialize` sends on its way.
    static Engine::Ref<DeliveryDrone> Create();

    /// Replaces any earlier drone, and lands on the target.
    void Initialize(Engine::Vec3 targetPosition);
    void Leave();

    /// The drone that is in the world, or none.
    static inline Engine::Ref<DeliveryDrone> instance;
};

}
