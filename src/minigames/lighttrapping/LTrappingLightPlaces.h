#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace Brindlecove::Engine {
class CursorTarget;
class SpriteRenderer;
}

namespace Brindlecove {

class LTrappingAnimalController;

/// The places beside an animal to which the keys and a gamepad take the cursor: a light there shoos the animal
/// straight away from it. The places are its children that carry a `CursorTarget`, each authored as far out as a light
/// may stand on its side, and they keep to that side whichever way the animal faces. When the animal comes to rest, a
/// place that the rock hides from it moves in closer, and one that has no room at all is not offered; none are while
/// the animal runs or once it is rescued. A place that is offered shows its mark while the keys or a gamepad move the
/// cursor, so that a player can see where the arrows lead; one who points freely sees none.
class LTrappingLightPlaces : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The nearest that a place comes to the animal: outside its body, which a sight line that starts inside it misses.
    float nearest = 0.35f;

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    struct Place {
        Engine::Ref<Engine::CursorTarget> target;
        /// Its mark, when it has one.
        Engine::Ref<Engine::SpriteRenderer> mark;
        /// From the animal, in world units: neither its wobble nor its facing moves a place.
        Engine::Vec2 farthest;
        Engine::Vec2 offset;
    };

    void Settle(const LTrappingAnimalController& animal);
    void Follow();
    bool Sees(Engine::Vec2 from, const LTrappingAnimalController& animal) const;
    void ShowMarks() const;

    std::vector<Place> places;
    Engine::LayerMask sight;
    bool wasWaiting = false;
};

}
