/*
 * Keeps what a control needs to know about itself (hover, press, its own switch) and turns it,
 * with the event system's selection and the canvas groups' state, into one look. Handlers record
 * their change and then refresh, and ShowState works the look out afresh each time. While active,
 * the control is listed with the event system, where the search for the nearest neighbour finds
 * it.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"

namespace Brindlecove::Engine {

void StateColors::Describe(Fields& fields) {
    fields("normal", normal);
    fields("highlighted", highlighted);
    fields("pressed", pressed);
    fields("selected", selected);
    fields("disabled", disabled);
    fields("fadeDuration", fadeDuration);
}

void StateSprites::Describe(Fields& fields) {
    fields("highlighted", highlighted);
    fields("pressed", pressed);
    fields("selected", selected);
    fields("disabled", disabled);
}

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("targetGraphic", targetGraphic);
    fields("transition", transition);
    fields("colors", colors);
    fields("sprites", sprites);
    fields("highlight", highlight);
    fields("navigation", navigation);
    fields("selectOnHover", selectOnHover);
    fields("selectOnUp", selectOnUp);
    fields("selectOnDown", selectOnDown);
    fields("selectOnLeft", selectOnLeft);
    fields("selectOnRight", selectOnRight);
    fields.Operation("Select", this, &Selectable::Select);
    fields.Operation("SetInteractable", this, &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool value) {
    // Setting the same value again does not restart the fade.
    if (std::exchange(interactable, value) != value)
        RefreshLook();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::StateOf(Owner()).interactable;
}

bool Selectable::CountsAsOn() const {
    return IsActiveAndEnabled() || (focusWhileDisabled && Owner().ActiveInHierarchy());
}

void Selectable::Select() {
    EventSystem::Current().SetSelected(Owner());
}

bool Selectable::IsSelected() const {
    return EventSystem::Current().Selected() == &Owner();
}

Ref<Graphic> Selectable::TargetGraphic() const {
    return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

Ref<Image> Selectable::GetImage() const {
    return TargetGraphic().As<Image>();
}

void Selectable::SetColors(const StateColors& newColors) {
    colors = newColors;
    RefreshLook();
}

void Selectable::OnSelect(const EventData&) {
    RefreshLook();
}

void Selectable::OnDeselect(const EventData&) {
    RefreshLook();
}

void Selectable::OnMove(const MoveEventData& eventData) {
    // Without a neighbour that way, the selection stays where it is.
    if (const Ref<Selectable> next = Neighbour(eventData.direction))
        next->Select();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    isHovered = true;
    // Marking the selection as the pointer's keeps a ScrollView from moving its content to bring
    // this control into view. The hover flag is set beforehand, so a refresh during the selection
    // already sees it.
    if (selectOnHover && IsInteractable() && !IsSelected())
        EventSystem::Current().SetSelected(Owner(), {.byPointer = true});
    RefreshLook();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    isHovered = false;
    RefreshLook();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // Recorded even when the control does not respond; ShowState tests for that first, so the
    // disabled look still wins.
    isPressed = true;
    if (navigation != Navigation::None)
        EventSystem::Current().SetSelected(Owner(), {.byPointer = true});
    RefreshLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    isPressed = false;
    RefreshLook();
}

void Selectable::OnActivated() {
    // Paired with the erase in OnDeactivated; navigation walks this list. The look is then set
    // without a fade, since it may have gone stale while the control was off.
    EventSystem::Current().activeControls.emplace_back(this);
    ShowState(0);
}

void Selectable::OnDeactivated() {
    std::erase(EventSystem::Current().activeControls, this);
    // A control switched off under the pointer must not come back looking hovered or pressed.
    isHovered = isPressed = false;
    // Needed when just the component is switched off and its graphic may still be showing. When
    // the whole object goes, OnActivated sets the look on its return.
    if (Owner().ActiveInHierarchy())
        ShowState(0);
}

void Selectable::ShowState(float fadeDuration) {
    const bool groupsAllow = CanvasGroup::StateOf(Owner()).interactable;
    // Switching the component off drops the highlight, unless focusWhileDisabled keeps it counted
    // as on.
    const bool showsSelection = CountsAsOn() && groupsAllow && IsSelected();
    if (highlight)
        highlight->SetActive(showsSelection);

    std::pair<Color, Ref<Sprite>> look{colors.normal, nullptr};
    // The first match wins, so a selected control under the pointer looks selected, and looks
    // pressed while held down. Switching off the component alone does not give the disabled look;
    // that depends on the control's own switch and its groups.
    if (!interactable || !groupsAllow)
        look = {colors.disabled, sprites.disabled};
    else if (isPressed)
        look = {colors.pressed, sprites.pressed};
    else if (showsSelection)
        look = {colors.selected, sprites.selected};
    else if (isHovered)
        look = {colors.highlighted, sprites.highlighted};

    if (transition == Transition::ColorTint && TargetGraphic())
        TargetGraphic()->CrossFadeColor(look.first, fadeDuration, true);
    else if (transition == Transition::SpriteSwap && GetImage())
        GetImage()->SetOverrideSprite(look.second);
}

}
