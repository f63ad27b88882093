#pragma once

#include "engine/core/SceneObject.h"

// A component hears from the event system by deriving from these interfaces as well as from `Component`. A notice goes
// to every active handler on one object. For the pointer that is the nearest object with such a handler, on or above
// the topmost graphic under it. Presses, drags and submits do not reach an object whose control is not interactable.

namespace Brindlecove::Engine {

/// Comes with a notice about the selection.
struct EventData {
    /// Whether the player pointed at the object, as against navigating to it or the game choosing it.
    bool byPointer = false;
};

struct MoveEventData {
    /// One of the four unit vectors, with y up.
    Vec2 direction{0};
};

/// Positions are screen pixels from the lower-left corner; see `RectTransform::ScreenToLocal` and `ScreenToWorld`.
struct PointerEventData {
    /// Lets an operation that takes one of these be bound in content.
    void Describe(Fields& fields);

    /// 0 for the mouse, the pen and the software cursor; each finger has a higher number.
    int pointerId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last drag notice.
    Vec2 delta{0};
    /// In notches of the wheel.
    Vec2 scroll{0};
    /// The object being dragged, if any.
    Ref<SceneObject> dragged;
};

class ISelectHandler {
public:
    virtual void OnSelect(const EventData& eventData) = 0;
};

class IDeselectHandler {
public:
    virtual void OnDeselect(const EventData& eventData) = 0;
};

/// While the selected object is inactive, the nearest active handler above it hears the submit instead.
class ISubmitHandler {
public:
    virtual void OnSubmit(const EventData& eventData) = 0;
};

class ICancelHandler {
public:
    virtual void OnCancel(const EventData& eventData) = 0;
};

class IMoveHandler {
public:
    virtual void OnMove(const MoveEventData& eventData) = 0;
};

/// Entering and leaving are told to all objects above the graphic, not only to the nearest.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

/// Goes to the object that was pressed, wherever the pointer is by then.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

/// A press and a release on the same object, with no other object dragged in between.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

/// `OnDrag` comes every frame, from when the pressed pointer has moved a little until it is released.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& eventData) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

/// Goes to the object under the pointer when a drag ends, before the dragged one's `OnEndDrag`.
class IDropHandler {
public:
    virtual void OnDrop(const PointerEventData& eventData) = 0;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEventData& eventData) = 0;
};

}
