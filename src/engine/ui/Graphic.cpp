/*
 * Holds what painted elements share: a rectangle, a colour and a tint that can fade over time. A
 * fade is stored as its end points and start time, and Tint works out the present value when
 * asked, so nothing has to run each frame.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/layout/Layout.h"

namespace Brindlecove::Engine {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("raycastTarget", raycastTarget);
}

RectTransform& Graphic::GetRectTransform() const {
    if (!rectTransform)
        rectTransform = &RectTransform::Of(Owner());
    return *rectTransform;
}

Color Graphic::Tint() const {
    if (fade.duration <= 0)
        return fade.to;
    const float elapsed = fade.Now() - fade.start;
    return elapsed < fade.duration ? Lerp(fade.from, fade.to, elapsed / fade.duration) : fade.to;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale) {
    // Starting from the present tint lets a fade that interrupts another go on without a jump.
    fade = {Tint(), target, duration, ignoreTimeScale};
    // Read after the assignment above, because Now picks its clock by the new ignoresTimeScale.
    fade.start = fade.Now();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Builds on the target of the last fade, not the present tint, so a colour change under way
    // still arrives.
    Color target = fade.to;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale);
}

void Graphic::OnCreated() {
    GetRectTransform();
}

void Graphic::OnActivated() {
    GetSystem<UiSystem>().UpdateParts(Owner());
    Layout::MarkDirty(Owner());
}

void Graphic::OnDeactivated() {
    GetSystem<UiSystem>().UpdateParts(Owner());
    Layout::MarkDirty(Owner());
}

float Graphic::Fade::Now() const {
    return ignoresTimeScale ? Time::UnscaledNow() : Time::Now();
}

}
