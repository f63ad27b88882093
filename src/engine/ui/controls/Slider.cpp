/*
 * Keeps a value within a range and shows it through the horizontal anchors of the fill and the
 * handle. Presses, drags and sideways moves all work out a new value and hand it to SetValue,
 * which limits it, moves the graphics and then raises the event.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Brindlecove::Engine {

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", value);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("steps", steps);
    fields("fillRect", fillRect);
    fields("handleRect", handleRect);
    fields("onValueChanged", onValueChanged);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after limiting, so pushing on at either end raises nothing.
    if (value != before)
        onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Written this way round, a NaN fails the comparison and becomes the minimum.
    value = newValue > minValue ? std::min(newValue, maxValue) : minValue;
    const float share = InverseLerp(minValue, maxValue, value);
    if (fillRect)
        fillRect->SetAnchorMax({share, fillRect->AnchorMax().y});
    if (handleRect)
        handleRect->SetAnchors({share, handleRect->AnchorMin().y}, {share, handleRect->AnchorMax().y});
}

void Slider::OnMove(const MoveEventData& eventData) {
    if (eventData.direction.x == 0 || !IsInteractable())
        return Selectable::OnMove(eventData);
    // Counted in whole steps, so that the ends are met exactly.
    const auto count = static_cast<float>(std::max(steps, 1));
    // With a range of 0 to 10 in 5 steps, 4.7 rounds to step 2, and a move to the right gives step
    // 3, which is 6. Fewer than one step counts as one, so a move crosses the whole range.
    const float step = std::round(InverseLerp(minValue, maxValue, value) * count) + eventData.direction.x;
    SetValue(Lerp(minValue, maxValue, step / count));
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // The value jumps to the pressed point without waiting for a drag.
    OnDrag(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    const Ref<RectTransform> moving = handleRect ? handleRect : fillRect;
    // The moving part's parent is the track, so that parent's width stands for the whole range.
    // With neither part set, the pointer changes nothing.
    const Ref<RectTransform> track = moving ? moving->ParentRect() : nullptr;
    const std::optional<Vec2> point = track ? track->ScreenToLocal(eventData.position) : std::nullopt;
    if (point && IsInteractable())
        SetValue(Lerp(minValue, maxValue, InverseLerp(track->LocalRect().min.x, track->LocalRect().max.x, point->x)));
}

}
