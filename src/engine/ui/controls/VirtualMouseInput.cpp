#include "engine/ui/controls/VirtualMouseInput.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventSystem.h"

namespace Brindlecove::Engine {

VirtualMouseInput::VirtualMouseInput() = default;

VirtualMouseInput::~VirtualMouseInput() = default;

void VirtualMouseInput::Describe(Fields& fields) {
    fields("cursorGraphic", cursorGraphic);
    fields("cursorTransform", cursorTransform);
    fields("cursorSpeed", cursorSpeed);
    fields("stickAction", stickAction);
    fields("leftButtonAction", leftButtonAction);
}

VirtualMouseDevice& VirtualMouseInput::Device() const {
    return GetSystem<InputSystem>().FindOrAddDevice<VirtualMouseDevice>();
}

InputAction& VirtualMouseInput::LeftButtonAction() {
    return Action(leftButtonAction);
}

void VirtualMouseInput::OnActivated() {
    EventSystem::Current().softwareCursor = this;
    if (cursorGraphic)
        cursorGraphic->raycastTarget = false;
    Device().MoveCursor(std::exchange(hasBeenShown, true) ? Device().CursorPosition() : Screen::Size() / 2.0f);
    PlaceCursor();

    Action(stickAction).Enable();
    InputAction& button = LeftButtonAction();
    button.performed.Add(this, &VirtualMouseInput::OnLeftButton);
    button.canceled.Add(this, &VirtualMouseInput::OnLeftButton);
    button.Enable();
}

void VirtualMouseInput::OnDeactivated() {
    if (Ref<VirtualMouseInput>& current = EventSystem::Current().softwareCursor; current == this)
        current = nullptr;
    LeftButtonAction().performed.RemoveAll(this);
    LeftButtonAction().canceled.RemoveAll(this);
    actions->Disable();
    Device().SetLeftButton(false);
}

InputAction& VirtualMouseInput::Action(const std::string& name) {
    if (!actions)
        actions = std::make_unique<InputActions>();
    return *actions->FindAction(name, true);
}

void VirtualMouseInput::OnLeftButton(const InputContext& context) {
    // The action may be bound to pointers too, this one among them, and they click for themselves.
    if (!context.control || !context.control->Device().Is<Pointer>())
        Device().SetLeftButton(context.Performed() && context.control && context.control->IsPressed());
}

void VirtualMouseInput::FollowActions() {
    const Vec2 stick = Action(stickAction).ReadVector();
    if (stick != Vec2(0)) {
        const Vec2 step = stick * cursorSpeed * Canvas::ScaleFactor() * Time::UnscaledDelta();
        Device().MoveCursor(glm::clamp(Device().CursorPosition() + step, Vec2(0), Screen::Size()));
    }
    PlaceCursor();
}

void VirtualMouseInput::PlaceCursor() {
    if (!cursorTransform)
        return;
    if (const std::optional<Vec3> world = cursorTransform->ScreenToWorld(Device().CursorPosition()))
        cursorTransform->Owner().SetPosition(*world);
}

}
