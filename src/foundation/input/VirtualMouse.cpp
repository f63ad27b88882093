/*
 * Shows and hides the software cursor, and keeps it scaled, in front and on the screen. Enable and
 * Disable switch the graphic and the component together, while the two frame methods correct
 * scale, order and position.
 */
#include "foundation/input/VirtualMouse.h"

#include "engine/input/Devices.h"
#include "engine/input/InputAction.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <limits>

namespace Brindlecove::UI {

using namespace Engine;

void VirtualMouse::Describe(Fields& fields) {
    VirtualMouseInput::Describe(fields);
    fields("_canvas", _canvas);
}

void VirtualMouse::Enable() {
    cursorGraphic->Owner().SetActive(true);
    SetEnabled(true);
}

void VirtualMouse::Disable() {
    cursorGraphic->Owner().SetActive(false);
    // Disabling the action first lets go of a held button while the component still listens.
    LeftButtonAction().Disable();
    SetEnabled(false);
    // Enable does not touch the action, so it is switched back on here.
    LeftButtonAction().Enable();
}

Ref<RectTransform> VirtualMouse::Canvas() const {
    return _canvas ? _canvas : RectTransform::Of(Engine::Canvas::RootOf(Owner())->Owner());
}

void VirtualMouse::OnFrame() {
    const Vec3 canvasScale = Canvas()->Owner().LocalScale();
    // Under a canvas scale of 2 this object gets 0.5 on all axes, from x alone.
    Owner().SetLocalScale(Vec3(1 / canvasScale.x));
    cursorTransform->Owner().SetLocalScale(canvasScale);
    Owner().SetSiblingIndex(std::numeric_limits<int>::max());
}

void VirtualMouse::OnLateFrame() {
    const Vec2 position = Device().CursorPosition();
    // A position of (-5, 40) is moved to (0, 40); one already on the screen is left alone.
    if (const Vec2 onScreen = glm::clamp(position, Vec2(0), Screen::Size()); onScreen != position)
        Device().MoveCursor(onScreen);
}

}
