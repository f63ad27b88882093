/*
 * Resizes a panel to its text's preferred size plus padding, and skips the measuring while text
 * and size are unchanged.
 */
#include "ui/widgets/DinamicQuestModal.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Brindlecove {

using namespace Engine;

void DinamicQuestModal::Describe(Fields& fields) {
    fields("text", text);
    fields("padding", padding);
    fields("maxSize", maxSize);
    fields("minSize", minSize);
    fields("controlAxes", controlAxes);
}

Vec2 DinamicQuestModal::Room() const {
    return RectTransform::Of(Owner()).Size() - padding;
}

void DinamicQuestModal::OnFrame() {
    constexpr float sameSizeTolerance = 1e-5f;
    if (!text)
        return;
    RectTransform& rect = RectTransform::Of(Owner());
    if (!forceRefresh && text->GetText() == lastText && Distance(rect.Size(), lastSize) < sameSizeTolerance)
        return;

    lastText = text->GetText();
    // Padding is added after the clamp, so the bounds hold for the text alone: a 1200 wide text
    // under a maximum of 1000 with padding 20 gives 1020.
    const Vec2 fitted = glm::clamp(text->PreferredSize(MaxX()), Vec2(MinX(), MinY()), Vec2(MaxX(), MaxY())) + padding;
    if (Controls(Mode::Horizontal))
        rect.SetWidth(fitted.x);
    if (Controls(Mode::Vertical))
        rect.SetHeight(fitted.y);
    // Read back after resizing, so that the panel's own change does not count as a new one next
    // frame.
    lastSize = rect.Size();
    forceRefresh = false;
}

}
