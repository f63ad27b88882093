#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/Handlers.h"

namespace Brindlecove {
class Lever;
class ObjectivePointer;
class ObjectiveTrigger;
class TransitionTriggerArea;
}

namespace Brindlecove::Engine {
class InputActionMap;
}

namespace Brindlecove::UI::OnScreenControls {

/// The invisible area behind the HUD: the player walks towards a finger, or the mouse, that is held down on it. Held on
/// an objective's ring, or on whoever or whatever stands in it, it walks the player into the ring and stops them there,
/// wherever the camera's lead slides the world under the pointer meanwhile; held on a lever or a plate, it walks the
/// player onto it; held on a way out of the region, it walks them out there. A ring or a way out that comes under a
/// pointer held still as the view follows the player, and a ring that the walk comes into, are taken hold of in the
/// same way, so that a pointer held towards one from afar, by a rider on the board too, brings the player into it and
/// stops them there rather than past it or against the wall beside it. Elsewhere a pointer held still keeps the ground
/// that it was put on where it was beside the player, so the view that leads, settles and zooms as the player walks
/// does not carry the way up or down under it. Pressed on the golden arrow beside the player, it walks the player the
/// way that the arrow points, round the walls by the path grid, into the ring or out by the exit that it leads to. A
/// hold ends when a fight takes the camera off the player.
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
    void AimAt(Engine::Vec2 screenPoint, bool isPress);
    /// The point that the player walks from towards a pointer: the action origin in front of them.
    static Engine::Vec2 WalkingFrom();
    /// Whether a pointer that has moved there still means the place that it took hold of.
    bool StillHoldsPlace(Engine::Vec2 screenPoint) const;
    /// Walks into the held ring, and stops once inside or once its objective has been met; or onto the held lever.
    void WalkIntoHeldPlace();
    /// Takes hold of the place that the arrow pressed there leads to, if an arrow shows there.
    bool HoldArrowAt(Engine::Vec2 screenPoint);

    bool isHolding = false;
    Engine::Vec2 position{0};
    bool enteredDeadzone = false;
    bool acceptsPresses = false;
    bool cameraFollowedPlayer = true;
    Engine::Ref<ObjectiveTrigger> heldPlace;
    Engine::Ref<Lever> heldLever;
    Engine::Ref<TransitionTriggerArea> heldExit;
    /// The hold was taken by pressing an arrow, and leads where it pointed: into its ring or out by its exit, or, where
    /// it points at neither, to `arrowLeadsTo`.
    bool holdsArrow = false;
    bool walksToArrowPoint = false;
    Engine::Vec2 arrowLeadsTo{0};
    bool holdsPlace = false;
    /// Where the pointer was when it took hold of the place, or of the ground.
    Engine::Vec2 heldFrom{0};
    /// The ground under a pointer held still, from the point that the player walks from, as it was when the pointer
    /// came there.
    Engine::Vec2 heldGround{0};
    /// The world point pressed there, on the place that is held.
    Engine::Vec2 heldAt{0};
};

}
