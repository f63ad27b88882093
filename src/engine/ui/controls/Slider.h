#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Brindlecove::Engine {

class RectTransform;

/// A value along a horizontal track, set by pressing, dragging or moving left and right. The fill and the handle each
/// travel over the width of their own parent.
class Slider : public Selectable, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    float Value() const { return value; }
    /// Limits it to the range. A change raises `onValueChanged`.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnMove(const MoveEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    /// How many moves lead from one end to the other.
    int steps = 10;

protected:
    void OnCreated() override { SetValueWithoutNotify(value); }

private:
    float value = 0;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
};

}
