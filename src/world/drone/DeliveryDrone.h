#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Brindlecove::Engine {
class Animator;
class SortingGroup;
class SpriteRenderer;
class Template;
}

namespace Brindlecove {

class Tween2D;

/// The drone that a quest calls in: it flies down onto a spot, lands, and later flies away.
class DeliveryDrone : public Engine::Component {
public:
    /// A hidden drone, which `Initialize` sends on its way.
    static Engine::Ref<DeliveryDrone> Create();

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Replaces any earlier drone, and lands on the target.
    void Initialize(Engine::Vec3 target);
    void Leave();

    /// The drone that is in the world, or none.
    static inline Engine::Ref<DeliveryDrone> instance;

    /// A second after it has touched down.
    Engine::Event<> onLanded;

private:
    static inline Engine::Ref<Engine::Template> deliveryDroneTemplate;

    Engine::Routine Land();
    void FlyTo(Engine::Vec3 target);

    Engine::Vec3 targetPosition{0};
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Tween2D> landingTween;
    Engine::Ref<Engine::SortingGroup> sortingGroup;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
};

}
