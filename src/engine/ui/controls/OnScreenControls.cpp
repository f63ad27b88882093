/*
 * Lets one finger drive one input control. The first pointer to come down becomes the holder; its
 * press and moves pass through Follow to the subclass's Hold, and the resulting value is fed to
 * the control at the path. Release, deactivation and groups that stop being interactable end in
 * LetGo, which feeds zero and calls Rest.
 */
#include "engine/ui/controls/OnScreenControls.h"

#include "engine/content/Fields.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"

namespace Brindlecove::Engine {

void OnScreenControl::Describe(Fields& fields) {
    fields("controlPath", controlPath);
}

void OnScreenControl::OnPointerDown(const PointerEventData& eventData) {
    if (holder || !CanvasGroup::StateOf(Owner()).interactable)
        return;
    holder = eventData.pointerId;
    Follow(eventData);
}

void OnScreenControl::OnPointerUp(const PointerEventData& eventData) {
    if (holder == eventData.pointerId)
        LetGo();
}

void OnScreenControl::Follow(const PointerEventData& eventData) {
    if (holder == eventData.pointerId)
        Feed(Hold(eventData));
}

void OnScreenControl::OnFrame() {
    if (holder && !CanvasGroup::StateOf(Owner()).interactable)
        LetGo();
}

void OnScreenControl::LetGo() {
    // Emptying the holder first makes a repeated call do nothing, so a release and a deactivation
    // may both arrive.
    if (!std::exchange(holder, std::nullopt))
        return;
    Feed(Vec2(0));
    Rest();
}

void OnScreenControl::Feed(Vec2 value) {
    if (std::exchange(fedValue, value) == value)
        return;
    if (InputControl* control = GetSystem<InputSystem>().FindControl(controlPath))
        control->Feed(value);
}

void OnScreenStick::Describe(Fields& fields) {
    OnScreenControl::Describe(fields);
    fields("movementRange", movementRange);
    fields("knob", knob);
}

void OnScreenStick::OnCreated() {
    if (!knob)
        knob = RectTransform::Of(Owner());
    restPosition = knob->AnchoredPosition();
}

Vec2 OnScreenStick::Hold(const PointerEventData& eventData) {
    // Measured in the knob's parent, because the knob itself moves with the finger.
    const RectTransform& space = *knob->ParentRect();
    const std::optional<Vec2> from = space.ScreenToLocal(eventData.pressPosition);
    const std::optional<Vec2> to = space.ScreenToLocal(eventData.position);
    if (!from || !to || movementRange <= 0)
        return Vec2(0);
    // With a range of 50, a finger 30 units to the right gives 0.6; at 80 the travel stops at 50
    // and gives 1.
    const Vec2 travel = MoveTowards(Vec2(0), *to - *from, movementRange);
    knob->SetAnchoredPosition(restPosition + travel);
    return travel / movementRange;
}

void OnScreenStick::Rest() {
    if (knob)
        knob->SetAnchoredPosition(restPosition);
}

}
