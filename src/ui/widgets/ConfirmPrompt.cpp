#include "ui/widgets/ConfirmPrompt.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "ui/framework/UIElement.h"
#include "ui/hud/Prompt.h"

namespace Brindlecove {

using namespace Engine;

namespace {

/// The part of the interface around `object` that the focus is kept in, or else the menu page or canvas that holds it.
SceneObject& PanelOf(SceneObject& object) {
    SceneObject* panel = &object;
    for (SceneObject* step = &object; step; step = step->Parent().Get()) {
        panel = step;
        if (const Ref<CanvasGroup> group = FindEnabled<CanvasGroup>(*step); group && group->confinesNavigation)
            break;
        if (step->GetComponent<UI::Menus::UIElement>() || step->GetComponent<Canvas>())
            break;
    }
    return *panel;
}

}

void ConfirmPrompt::Describe(Fields& fields) {
    fields("_inputService", _inputService);
    fields("_badge", _badge);
}

void ConfirmPrompt::Validate(Validator& validator) const {
    validator.Require(_inputService && _badge, "it needs the input service and the image of its badge");
    validator.Require(!_badge || &_badge->Owner() != &Owner(),
                      "its badge sits on an object of its own, which it switches off while there is none");
}

Ref<SceneObject> ConfirmPrompt::Wearer() const {
    if (!_badge || !_badge->Owner().ActiveSelf())
        return nullptr;
    return _badge->Owner().Parent();
}

void ConfirmPrompt::OnActivated() {
    _inputService->ControlSchemeChangedEvent.Add(this, &ConfirmPrompt::Show);
    Show();
}

void ConfirmPrompt::OnDeactivated() {
    _inputService->ControlSchemeChangedEvent.RemoveAll(this);
    // Back to rest with its own button, so that it goes when that goes, and not with another panel's button.
    if (_badge)
        MoveTo(Owner());
}

void ConfirmPrompt::OnLateFrame() {
    Show();
}

Ref<SceneObject> ConfirmPrompt::Pressed() const {
    const Ref<SceneObject> focused = EventSystem::Current().Selected();
    if (!focused || !focused->ActiveInHierarchy() || !focused->IsInside(PanelOf(Owner())))
        return nullptr;
    const Ref<Button> button = focused->GetComponent<Button>();
    return button && button->IsInteractable() ? focused : nullptr;
}

void ConfirmPrompt::MoveTo(SceneObject& button) {
    SceneObject& badge = _badge->Owner();
    if (badge.Parent().Get() == &button)
        return;
    RectTransform& place = RectTransform::Of(badge);
    if (!rest)
        rest = Rest{place.AnchorMin(), place.AnchorMax(), place.Pivot(), place.AnchoredPosition()};
    badge.SetParent(&button, Keep::LocalTransform);
    // A round or square button shows the key that closes or goes back in the corner where the badge rests, so there
    // it takes the corner across.
    const Vec2 size = RectTransform::Of(button).Size();
    const bool across = &button != &Owner() && size.x <= size.y * 1.25f;
    const auto mirror = [across](Vec2 point) { return across ? Vec2(1 - point.x, point.y) : point; };
    place.SetAnchors(mirror(rest->anchorMin), mirror(rest->anchorMax));
    place.SetPivot(mirror(rest->pivot));
    place.SetAnchoredPosition(across ? Vec2(-rest->position.x, rest->position.y) : rest->position);
}

void ConfirmPrompt::Show() {
    if (!_badge)
        return;
    const Services::UIButtonIconSet* icons = _inputService->CurrentButtonIcons();
    const Ref<Sprite> key = icons ? icons->Confirm().alternate : nullptr;
    const Ref<SceneObject> pressed = key ? Pressed() : nullptr;
    MoveTo(pressed ? *pressed : Owner());
    ShowPrompt(*_badge, pressed ? key : nullptr);
}

}
