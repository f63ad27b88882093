#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/Handlers.h"

namespace Brindlecove::Engine {

/// Lets content bind the notices about selecting, submitting and pressing its object.
class EventTrigger : public Component,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;

    void OnSelect(const EventData&) override { onSelect.Raise(); }
    void OnDeselect(const EventData&) override { onDeselect.Raise(); }
    void OnSubmit(const EventData&) override { onSubmit.Raise(); }
    void OnPointerDown(const PointerEventData& eventData) override { onPointerDown.Raise(eventData); }
    void OnPointerUp(const PointerEventData& eventData) override { onPointerUp.Raise(eventData); }
    void OnPointerClick(const PointerEventData& eventData) override { onPointerClick.Raise(eventData); }

    Event<> onSelect, onDeselect, onSubmit;
    Event<PointerEventData> onPointerDown, onPointerUp, onPointerClick;
};

/// Lets content bind the dragging of its object. To hear that the object was let go, bind `onEndDrag`: `onDrop` is
/// for whatever lies under the pointer at that moment.
class DragTrigger : public Component, public IDragHandler, public IDropHandler {
public:
    void Describe(Fields& fields) override;

    void OnBeginDrag(const PointerEventData& eventData) override { onBeginDrag.Raise(eventData); }
    void OnDrag(const PointerEventData& eventData) override { onDrag.Raise(eventData); }
    void OnEndDrag(const PointerEventData& eventData) override { onEndDrag.Raise(eventData); }
    void OnDrop(const PointerEventData& eventData) override { onDrop.Raise(eventData); }

    Event<PointerEventData> onBeginDrag, onDrag, onEndDrag, onDrop;
};

}
