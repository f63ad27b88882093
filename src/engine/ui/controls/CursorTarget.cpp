/*
 * Works out where a cursor target lies on the screen and gathers those that can be reached.
 * OnScreen relies on ScreenBox returning nothing for a hidden or off-screen target.
 */
#include "engine/ui/controls/CursorTarget.h"

#include "engine/content/Fields.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Brindlecove::Engine {

void CursorTarget::Describe(Fields& fields) {
    fields("use", use);
    fields("mark", mark);
}

std::optional<Rect> CursorTarget::ScreenBox() const {
    Rect box;
    if (GetComponent<RectTransform>()) {
        if (CanvasGroup::StateOf(Owner()).alpha <= 0)
            return std::nullopt;
        box = RectTransform::Of(Owner()).ScreenRect();
    } else if (const Ref<Camera> camera = Camera::Main()) {
        const Vec2 point = camera->WorldToScreenPoint(Owner().Position2D());
        // A box without size, whose centre is the point itself, so the test below serves both
        // cases.
        box = {point, point};
    } else {
        return std::nullopt;
    }
    // The centre decides: a box that still shows at the edge is left out once its middle is off
    // the screen.
    if (!Rect{Vec2(0), Screen::Size()}.Contains(box.Center()))
        return std::nullopt;
    return box;
}

std::vector<Ref<CursorTarget>> CursorTarget::OnScreen() {
    std::vector<Ref<CursorTarget>> targets = FindComponents<CursorTarget>();
    std::erase_if(
        targets, [](const Ref<CursorTarget>& target) { return !target->IsActiveAndEnabled() || !target->ScreenBox(); });
    return targets;
}

}
