#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/events/Handlers.h"

#include <string>

namespace Brindlecove::Engine {

/// The base of what lets a finger work one control of an input device. It lets go by itself when it is deactivated or
/// its canvas groups stop being interactable, so that nothing stays held.
class OnScreenControl : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

    /// Such as "<TouchSimulatedGamepad>/buttonSouth". Nothing happens while there is no such device.
    std::string controlPath;

protected:
    void OnDeactivated() override { LetGo(); }

    /// The finger that holds the control is at this screen point, having come down at `pressPosition`.
    virtual Vec2 Hold(const PointerEventData& eventData) = 0;
    virtual void Rest() {}
    /// Passes on a move of the finger that holds the control.
    void Follow(const PointerEventData& eventData);

private:
    void OnFrame() override;
    void LetGo();
    void Feed(Vec2 value);

    std::optional<int> holder;
    Vec2 fedValue{0};
};

/// Holds a button down for as long as it is pressed.
class OnScreenButton : public OnScreenControl {
protected:
    Vec2 Hold(const PointerEventData&) override { return {1, 0}; }
};

/// Tilts a stick by how far the finger has moved from where it came down.
class OnScreenStick : public OnScreenControl, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    void OnDrag(const PointerEventData& eventData) override { Follow(eventData); }

    /// The travel for a full tilt, in canvas units.
    float movementRange = 50;
    /// What moves with the finger; the stick's own rectangle when none.
    Ref<RectTransform> knob;

protected:
    void OnCreated() override;
    Vec2 Hold(const PointerEventData& eventData) override;
    void Rest() override;

private:
    Vec2 restPosition{0};
};

}
