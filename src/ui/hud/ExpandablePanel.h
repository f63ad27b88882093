#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/Handlers.h"

namespace Brindlecove {

class Tween2D;

/// A panel that slides open when it is pressed, by the tween on its object, and may close by itself after a while.
class ExpandablePanel : public Engine::Component,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerDownHandler {
public:
    /// Declares the operations `Expand`, `Shrink` and `Toggle` too.
    void Describe(Engine::Fields& fields) override;
    void OnPointerClick(const Engine::PointerEventData&) override { Expand(); }
    void OnPointerDown(const Engine::PointerEventData&) override { Expand(); }

    /// Does not restart the countdown of an open panel.
    virtual void Expand();
    /// With the countdown in use, cuts it short; otherwise retracts at once.
    virtual void Shrink();
    void Toggle();

    bool isExpanded = false;
    bool useCooldown = true;
    float retractCooldown = 7;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Retract();

    float curCooldown = 0;
    Engine::Ref<Tween2D> tween;
};

}
