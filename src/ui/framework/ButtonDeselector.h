#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/Handlers.h"

namespace Brindlecove::UI {

/// Raises an authored event when its object becomes the selection.
class ButtonDeselector : public Engine::Component, public Engine::ISelectHandler {
public:
    void Describe(Engine::Fields& fields) override;

    void OnSelect(const Engine::EventData&) override { OnSelected.Raise(); }

    Engine::Event<> OnSelected;
};

}
