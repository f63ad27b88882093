/*
 * Each frame's input is taken once and split in two. Pointer samples go to one tracker per pointer
 * id, created on first use and kept. Stick and buttons then go either to the software cursor, if
 * there is one, or to the selected object as move, submit or cancel notices. `SetSelected` is the
 * one place here that changes the selection, and `ObjectAt` answers what lies under a point.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UiInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/VirtualMouseInput.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/PointerTracker.h"

namespace Brindlecove::Engine {

namespace {

bool IsMaskedAt(const SceneObject& object, Vec2 screenPoint) {
    // Starts at the parent, so a mask does not clip a graphic on its own object. One enclosing
    // mask that misses the point is enough to hide it.
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        if (const Ref<Mask> mask = FindEnabled<Mask>(*above)) {
            const std::optional<Vec2> local = RectTransform::Of(*above).ScreenToLocal(screenPoint);
            if (!local || !mask->Window().Contains(*local))
                return true;
        }
    }
    return false;
}

}

EventSystem::EventSystem() : input(std::make_unique<UiInput>()) {}

EventSystem::~EventSystem() = default;

void EventSystem::OnInput() {
    const UiInputFrame frame = input->TakeFrame();
    for (const PointerSample& sample : frame.pointers) {
        std::unique_ptr<PointerTracker>& pointer = pointers[sample.pointer];
        if (!pointer)
            pointer = std::make_unique<PointerTracker>();
        pointer->Follow(sample);
    }
    // The mouse is pointer 0; a finger that is lifted hovers over nothing.
    constexpr int mouse = 0;
    const auto isMouse = [](const PointerSample& sample) { return sample.pointer == mouse; };
    if (const auto rested = pointers.find(mouse);
        rested != pointers.end() && std::ranges::none_of(frame.pointers, isMouse))
        rested->second->Rest();
    // Runs for every known pointer, with or without a sample in this frame, and after the samples
    // have been followed.
    for (const auto& [id, pointer] : pointers)
        pointer->ContinueDrag();

    // The stick and the button that work the software cursor must not work the selection too.
    if (softwareCursor) {
        // Comes after the pointers, and the return leaves out cancel as well as moves and submits.
        softwareCursor->FollowActions();
        return;
    }
    Navigate(frame.navigate);
    if (frame.submit)
        Submit(selected);
    else if (frame.cancel)
        Dispatch::Send(selected, &ICancelHandler::OnCancel, EventData{});
}

void EventSystem::SetSelected(Ref<SceneObject> object, const EventData& cause) {
    if (object == selected)
        return;
    GetSystem<InputSystem>().SpendPress();
    // The new selection is stored before anyone is told, so a handler of the deselect notice
    // already sees it and may replace it; the check below then drops the outdated select notice.
    const Ref<SceneObject> previous = std::exchange(selected, object);
    selectedByPointer = cause.byPointer;
    Dispatch::Send(previous, &IDeselectHandler::OnDeselect, cause);
    // A handler may have chosen another in the meantime.
    if (selected == object)
        Dispatch::Send(object, &ISelectHandler::OnSelect, cause);
}

Ref<SceneObject> EventSystem::ObjectAt(Vec2 screenPoint) const {
    const std::vector<Graphic*> targets = GetSystem<UiSystem>().RaycastTargets();
    // Searches from the back, as the last target counts as topmost. A graphic masked at this point
    // is passed over, and the search goes on to those beneath.
    const auto hit = std::find_if(targets.rbegin(), targets.rend(), [&](const Graphic* graphic) {
        return graphic->GetRectTransform().ContainsScreenPoint(screenPoint) &&
               !IsMaskedAt(graphic->Owner(), screenPoint);
    });
    return hit == targets.rend() ? nullptr : &(*hit)->Owner();
}

void EventSystem::SetPointAction(const std::string& action) {
    input->SetPointAction(action);
}

void EventSystem::SetClickAction(const std::string& action) {
    input->SetClickAction(action);
}

void EventSystem::Navigate(Vec2 held) {
    // Steps are taken even with nothing selected, so the repeat timing follows the stick: a
    // direction already held when a selection appears goes on as a repeat, not as a new press.
    const Vec2 direction = steps.Take(held, Time::UnscaledDelta());
    // The selection often stays behind in a locked panel while the player walks about.
    if (direction != Vec2(0) && selected && CanvasGroup::StateOf(*selected).interactable)
        Dispatch::Send(selected, &IMoveHandler::OnMove, MoveEventData{direction});
}

void EventSystem::Submit(const Ref<SceneObject>& target) {
    if (!target || !CanvasGroup::StateOf(*target).interactable)
        return;
    // An inactive target passes the submit up to the nearest object with an active handler. An
    // active one keeps it, even if it has no handler and nothing happens.
    const Ref<SceneObject> receiver = target->ActiveInHierarchy() ? target : Dispatch::Nearest<ISubmitHandler>(target);
    Dispatch::Send(Dispatch::IfResponsive(receiver), &ISubmitHandler::OnSubmit, EventData{});
}

}
