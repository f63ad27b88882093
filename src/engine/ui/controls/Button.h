#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Brindlecove::Engine {

/// Raises `onClick` when it is clicked, tapped or submitted.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    void Describe(Fields& fields) override;

    /// Does what a click does: nothing, unless the button is active and interactable.
    void Press();

    void OnPointerClick(const PointerEventData&) override { Press(); }
    void OnSubmit(const EventData&) override { Press(); }

    Event<> onClick;
};

}
