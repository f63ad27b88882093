/*
 * Turns the samples of one pointer into enter, exit, press, drag, click, drop and scroll notices.
 * Follow finds the object under the sample and updates hovering, then lets a drag begin, and only
 * then handles a press or release, so a release can still start the drag that it ends. The objects
 * chosen at the press are kept until a drag or the release uses them up. Rest and ContinueDrag
 * work from the position that Follow stored last.
 */
#include "engine/ui/events/PointerTracker.h"

#include "engine/input/UiInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/EventSystem.h"

#include <utility>

namespace Brindlecove::Engine {

using Dispatch::IfResponsive;
using Dispatch::Nearest;
using Dispatch::Send;

namespace {

/// In canvas units: a thumb that wobbles less than this still clicks.
constexpr float dragThreshold = 12;
/// How many frames a resting mouse goes on looking after the interface changed: longer than a panel takes to slide in.
constexpr int restingLooks = 45;

}

void PointerTracker::Follow(const PointerSample& sample) {
    data.pointerId = sample.pointer;
    data.position = sample.position;
    data.scroll = sample.scroll;
    // Rest compares with this too, so a change that this look already covers does not start a new
    // count there.
    lookedAtVersion = GetSystem<UiSystem>().TargetsVersion();
    const Ref<SceneObject> hit = EventSystem::Current().ObjectAt(sample.position);
    Hover(hit);
    BeginDragIfMoved();
    switch (sample.type) {
    case PointerSample::Type::Moved:
        break;
    case PointerSample::Type::Pressed:
        Press(hit);
        break;
    case PointerSample::Type::Released:
        Release(hit);
        if (sample.IsTouch())
            Hover(nullptr);
        break;
    case PointerSample::Type::Scrolled:
        Send(Nearest<IScrollHandler>(hit), &IScrollHandler::OnScroll, data);
        break;
    }
}

void PointerTracker::Rest() {
    const std::uint64_t version = GetSystem<UiSystem>().TargetsVersion();
    // A further change during the count starts it again at 45.
    if (std::exchange(lookedAtVersion, version) != version)
        restingLooksLeft = restingLooks;
    if (restingLooksLeft == 0)
        return;
    --restingLooksLeft;
    Hover(EventSystem::Current().ObjectAt(data.position));
}

void PointerTracker::ContinueDrag() {
    if (!data.dragged)
        return;
    // A pointer that went from x 100 to x 130 since the last notice gives 30. One that rests gives
    // 0, and the notice is still sent.
    data.delta = data.position - std::exchange(lastDragPosition, data.position);
    Send(data.dragged, &IDragHandler::OnDrag, data);
}

void PointerTracker::Hover(const Ref<SceneObject>& hit) {
    std::vector<Ref<SceneObject>> now;
    for (Ref<SceneObject> object = hit; object; object = object->Parent())
        now.push_back(object);
    // The new list is stored before the first notice, so a handler that leads back here compares
    // with it. Going from one button to another in the same panel tells only the buttons, as the
    // panel is in both lists.
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered, now);
    for (const Ref<SceneObject>& object : before)
        if (std::ranges::find(now, object) == now.end())
            Send(object, &IPointerExitHandler::OnPointerExit, data);
    for (const Ref<SceneObject>& object : now)
        if (std::ranges::find(before, object) == before.end())
            Send(object, &IPointerEnterHandler::OnPointerEnter, data);
}

void PointerTracker::Press(const Ref<SceneObject>& hit) {
    data.pressPosition = lastDragPosition = data.position;
    pressed = IfResponsive(Nearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit));
    clickCandidate = IfResponsive(Nearest<IPointerClickHandler>(hit));
    dragCandidate = IfResponsive(Nearest<IDragHandler>(hit));

    // A press on nothing keeps the selection, so that keys and pads can go on from there, but it does end typing.
    if (const Ref<SceneObject> selected = EventSystem::Current().Selected(); selected && selected != pressed)
        if (const Ref<InputField> field = selected->GetComponent<InputField>())
            Guarded(*field, "EndEditing", [&] { field->EndEditing(); });
    Send(pressed, &IPointerDownHandler::OnPointerDown, data);
}

void PointerTracker::BeginDragIfMoved() {
    // The threshold grows with the canvas: at a scale factor of 2 it is 24 pixels.
    if (!dragCandidate || Distance(data.position, data.pressPosition) < dragThreshold * Canvas::ScaleFactor())
        return;
    data.dragged = std::exchange(dragCandidate, nullptr);
    if (pressed != data.dragged) {
        // The press turned out to be meant for the list around the button.
        Send(std::exchange(pressed, nullptr), &IPointerUpHandler::OnPointerUp, data);
        clickCandidate = nullptr;
    }
    // The last drag position is still that of the press, so the first OnDrag carries the whole way
    // since then.
    Send(data.dragged, &IDragHandler::OnBeginDrag, data);
}

void PointerTracker::Release(const Ref<SceneObject>& hit) {
    // The dragged object hears of the last stretch before the drag ends, but gets no second notice
    // for a position it already knows.
    if (data.position != lastDragPosition)
        ContinueDrag();
    Send(std::exchange(pressed, nullptr), &IPointerUpHandler::OnPointerUp, data);
    // The control may have stopped responding since the press, so it is asked again before the
    // click.
    if (const Ref<SceneObject> candidate = std::exchange(clickCandidate, nullptr);
        candidate == Nearest<IPointerClickHandler>(hit))
        Send(IfResponsive(candidate), &IPointerClickHandler::OnPointerClick, data);
    if (data.dragged) {
        // The dragged object is cleared only after both notices, so that their handlers can read
        // it from the data.
        Send(Nearest<IDropHandler>(hit), &IDropHandler::OnDrop, data);
        Send(data.dragged, &IDragHandler::OnEndDrag, data);
    }
    data.dragged = nullptr;
    dragCandidate = nullptr;
}

}
