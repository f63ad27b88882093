#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// What becomes of an obstacle that is hit: it blinks away, falls over as it blinks, or is sent flying.
enum class ObstacleType { Broke, Rotate, Impulse };

/// Something that stands in a lane. It is tagged "Obstacles" and has a body, a collider and a picture.
class HoverboardObstacle : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Clears the lane, so that no obstacle is hit twice.
    void OnPlayerCollision();

    float impulseForce = 0;
    ObstacleType obstacleType = ObstacleType::Impulse;

private:
    void BlinkAway();
    void FlyOff();
};

}
