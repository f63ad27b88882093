#pragma once

#include "engine/core/Component.h"
#include "foundation/scenes/IWayAcross.h"

#include <vector>

namespace Brindlecove::Engine {
class Light2D;
}

namespace Brindlecove {

class Character;

/// The hook that a rope swings from. Its light, on a child object, pulses while the player stands ready to swing.
class HookRopeSnare : public Engine::Component {
public:
    void LightHookOn();
    void LightHookOff();

    Engine::Ref<Engine::Light2D> hookLight;

protected:
    void OnBegin() override;
};

/// An area from which the player can swing, by a hook, to a landing place. It puts the rope on the context button and,
/// outside a fight, lights the hook and brings it into view. A swing goes one way: the way back needs another spot.
class RopeSnareSpot : public Engine::Component, public IWayAcross {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void OnAreaEntered(Engine::Collider2D& other) override;
    void OnAreaExited(Engine::Collider2D& other) override;
    void FocusHook();
    void RemoveFocusHook();
    Engine::Vec2 WayAcrossFrom() const override { return Owner().Position2D(); }
    Engine::Vec2 WayAcrossTo() const override {
        return swingEndPosition ? swingEndPosition->Position2D() : Engine::Vec2(0);
    }

    /// Carries a `HookRopeSnare`.
    Engine::Ref<Engine::SceneObject> attachHookPosition;
    Engine::Ref<Engine::SceneObject> swingEndPosition;
    /// What the camera has been asked to show.
    std::vector<Engine::Vec3> positions;

private:
    void OfferSwing();
};

}
