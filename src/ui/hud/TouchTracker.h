#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/Handlers.h"

namespace Brindlecove {
class Lever;
class ObjectiveTrigger;
}

namespace Brindlecove::Engine {
class InputActionMap;
}

namespace Brindlecove::UI::OnScreenControls {

/// The invisible area behind the HUD: the player walks towards a finger, or the mouse, that is held down on it. Held on
/// an objective's ring, or on whoever or whatever stands in it, it walks the player into the ring and stops them there,
/// wherever the camera's lead slides the world under the pointer meanwhile; held on a lever or a plate, it walks the
/// player onto it. A hold ends when a fight takes the camera off the player.
class TouchTracker : public Engine::Component,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IDragHandler {
public:
    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;

    /// Whether presses count, which they do under the player's action map. Hides the component's own switch.
    bool Enabled() const { return acceptsPresses; }
    void SetEnabled(bool value) { acceptsPresses = value; }

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    void OnActionMapChanged(Engine::InputActionMap* map);
    /// Holds the walk on the ring under the pointer, if there is one; else the walk follows the pointer.
    void AimAt(Engine::Vec2 screenPoint);
    /// Whether a pointer that has moved there still means the place that it took hold of.
    bool StillHoldsPlace(Engine::Vec2 screenPoint) const;
    /// Walks into the held ring, and stops once inside or once its objective has been met; or onto the held lever.
    void WalkIntoHeldPlace();

    bool isHolding = false;
    Engine::Vec2 position{0};
    bool enteredDeadzone = false;
    bool acceptsPresses = false;
    bool cameraFollowedPlayer = true;
    Engine::Ref<ObjectiveTrigger> heldPlace;
    Engine::Ref<Lever> heldLever;
    bool holdsPlace = false;
    /// Where the pointer was when it took hold of the place.
    Engine::Vec2 heldFrom{0};
    /// The world point pressed there, on the place that is held.
    Engine::Vec2 heldAt{0};
};

}
