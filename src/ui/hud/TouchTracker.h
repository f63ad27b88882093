#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/Handlers.h"

namespace Brindlecove::Engine {
class InputActionMap;
}

namespace Brindlecove::UI::OnScreenControls {

/// The invisible area behind the HUD: the player walks towards a finger, or the mouse, that is held down on it. A hold
/// ends when a fight takes the camera off the player.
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

    bool isHolding = false;
    Engine::Vec2 position{0};
    bool enteredDeadzone = false;
    bool acceptsPresses = false;
    bool cameraFollowedPlayer = true;
};

}
