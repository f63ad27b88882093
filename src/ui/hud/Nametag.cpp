/*
 * Keeps a name near the object it tracks and sizes its background to the text. The object itself
 * follows the target, while the label and background carry the screen shift as a local offset, so
 * the two movements do not disturb each other. The shift is also remembered in pixels, which lets
 * the unshifted place be worked out from the drawn one.
 */
#include "ui/hud/Nametag.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Brindlecove {

using namespace Engine;

void Nametag::Describe(Fields& fields) {
    fields("maxWidth", maxWidth);
    fields("horizonalPadding", horizonalPadding);
    fields("verticalPadding", verticalPadding);
}

void Nametag::OnCreated() {
    text = GetComponentInChildren<Text>();
    background = GetComponentInChildren<Image>();
    text->GetRectTransform().SetWidth(maxWidth);
}

void Nametag::SetName(const std::string& name) {
    text->SetText(name);
    background->Owner().SetLocalPosition(Vec3(0));
    text->Owner().SetLocalPosition(Vec3(0));
    screenShift = Vec2(0);
    isNametagDirty = true;
}

Rect Nametag::ScreenRect() const {
    return background->GetRectTransform().ScreenRect();
}

Rect Nametag::NaturalScreenRect() const {
    const Rect drawn = ScreenRect();
    return {drawn.min - screenShift, drawn.max - screenShift};
}

void Nametag::SetScreenShift(Vec2 pixels, float pixelsPerUnit) {
    const float unitsPerLocal = Owner().WorldScale().x;
    if (pixelsPerUnit <= 0 || unitsPerLocal <= 0)
        return;
    screenShift = pixels;
    // With 100 pixels to a unit and a world scale of 0.02, a shift of 40 pixels becomes 40 / 2 =
    // 20 local units.
    const Vec3 local(pixels / (pixelsPerUnit * unitsPerLocal), 0);
    background->Owner().SetLocalPosition(local);
    text->Owner().SetLocalPosition(local);
}

void Nametag::SetInView(bool isInView) {
    if (inView == isInView)
        return;
    inView = isInView;
    // The object stays active, so it goes on following and NametagLayout, which passes over
    // inactive tags, can bring it back.
    background->SetEnabled(isInView);
    text->SetEnabled(isInView);
}

void Nametag::JumpToTracked() {
    if (trackedTransform)
        Owner().SetPosition(trackedTransform->Position());
}

void Nametag::OnFrame() {
    constexpr float shareEachFrame = 0.5f;
    // Halves the gap each frame: 8 units become 4, then 2.
    if (trackedTransform)
        Owner().SetPosition(Lerp(Owner().Position(), Physics::DrawnPosition(*trackedTransform), shareEachFrame));
}

void Nametag::OnLateFrame() {
    if (!std::exchange(isNametagDirty, false))
        return;
    const Vec2 rendered = text->RenderedSize();
    const Vec2 padding(horizonalPadding, verticalPadding);
    // Text 420 by 40 with the default settings gives 300 + 200 by 40 + 200.
    background->GetRectTransform().SetSize(Vec2(std::min(rendered.x, maxWidth), rendered.y) + 2.f * padding);
}

}
