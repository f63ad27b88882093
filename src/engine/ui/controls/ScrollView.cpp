/*
 * Slides the content by changing its anchored position, from drags, the wheel, a decaying flick
 * and a pull towards the selected control. Handlers move it at once and may overshoot; the late
 * frame adds the flick and the pull, then clamps the position, then places the thumb from the
 * clamped result. A drag or the wheel cancels the pull, and a newly followed selection cancels the
 * flick, so the two do not fight.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/content/Fields.h"
#include "engine/content/Validator.h"
#include "engine/core/Time.h"
#include "engine/ui/events/EventSystem.h"

namespace Brindlecove::Engine {

namespace {

// Distances are canvas units, and rates are per second.
constexpr float wheelStep = 90;
constexpr float flickDecayRate = 4;
constexpr float flickSmoothing = 0.4f;
constexpr float slowestFlick = 10;
constexpr float followRate = 16;
constexpr float selectionMargin = 20;
constexpr float closeEnough = 0.5f;
constexpr float shortestThumb = 0.15f;

}

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("verticalThumb", verticalThumb);
}

void ScrollView::Validate(Validator& validator) const {
    validator.Require(content && Viewport(), "a scroll view needs content whose parent has a RectTransform");
}

void ScrollView::OnBeginDrag(const PointerEventData&) {
    isDragging = true;
    followsSelection = false;
    velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEventData& eventData) {
    const std::optional<Vec2> from = Viewport()->ScreenToLocal(eventData.position - eventData.delta);
    const std::optional<Vec2> to = Viewport()->ScreenToLocal(eventData.position);
    if (!from || !to)
        return;
    Scroll(*to - *from);
    // Blends in 40% of the latest speed, so one uneven frame does not decide the flick: from rest,
    // 10 units in 0.02 seconds is 500 per second and gives 200. A frame without time would divide
    // by zero.
    if (Time::UnscaledDelta() > 0)
        velocity = Lerp(velocity, (*to - *from) / Time::UnscaledDelta(), flickSmoothing);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    isDragging = false;
}

void ScrollView::OnScroll(const PointerEventData& eventData) {
    velocity = Vec2(0);
    followsSelection = false;
    // A view that does not scroll vertically turns the wheel's y into sideways movement.
    Scroll(wheelStep * (vertical ? -eventData.scroll : Vec2(eventData.scroll.y - eventData.scroll.x, 0)));
}

void ScrollView::OnDeactivated() {
    isDragging = false;
    velocity = Vec2(0);
    // Forgetting the selection makes it count as new on the next activation, so it can be brought
    // into view again.
    lastSelected = nullptr;
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    // The exponential decay does not depend on the frame rate. A flick of 200 units per second
    // falls to 10, where it stops, after about 0.75 seconds.
    if (!isDragging && glm::length(velocity) > slowestFlick) {
        Scroll(velocity * seconds);
        velocity *= std::exp(-flickDecayRate * seconds);
    }
    // Covers a share of what is left each frame, about 23% at 60 frames per second, so the
    // movement eases out.
    Scroll(DistanceToSelection() * (1 - std::exp(-followRate * seconds)));
    KeepInBounds();
    PlaceThumb();
}

void ScrollView::Scroll(Vec2 distance) {
    distance *= Vec2(horizontal, vertical);
    if (distance != Vec2(0))
        content->SetAnchoredPosition(content->AnchoredPosition() + distance);
}

Vec2 ScrollView::DistanceToSelection() {
    const EventSystem& events = EventSystem::Current();
    const Ref<SceneObject> selected = events.Selected();
    if (std::exchange(lastSelected, selected) != selected) {
        // A control selected by the pointer is left where it is, so the content does not slide
        // away under a press.
        followsSelection = selected && selected->IsInside(content->Owner()) && !events.SelectedByPointer();
        if (followsSelection)
            velocity = Vec2(0);
        // What has only just been made has no place until this frame's layout.
        return Vec2(0);
    }
    if (!followsSelection || !selected)
        return Vec2(0);

    const Rect box = RectTransform::Of(*selected).ScreenRect();
    const std::optional<Vec2> min = Viewport()->ScreenToLocal(box.min), max = Viewport()->ScreenToLocal(box.max);
    if (!min || !max)
        return Vec2(0);
    const Rect view = Viewport()->LocalRect();
    // Zero while the box is inside the margins. With a view from 0 to 400, a box from 390 to 430
    // gives 380 - 430 = -50.
    const Vec2 distance =
        glm::max(view.min + selectionMargin - *min, 0.0f) + glm::min(view.max - selectionMargin - *max, 0.0f);
    followsSelection = glm::length(distance) > closeEnough;
    return distance;
}

void ScrollView::KeepInBounds() {
    const Rect view = Viewport()->LocalRect();
    const Rect own = content->LocalRect();
    const Vec2 before(content->Owner().LocalPosition());
    Vec2 position = before;
    for (const Axis axis : {AxisX, AxisY}) {
        // These positions put the content's far or near edge on the same edge of the view. With a
        // view from 0 to 400 and content from -1000 to 0 about its pivot, the position stays
        // between 400 and 1000. Content that fits is placed by its pivot instead: 1 aligns the far
        // edges, 0.5 centres it.
        const float atOneEnd = view.max[axis] - own.max[axis], atOtherEnd = view.min[axis] - own.min[axis];
        if (atOneEnd < atOtherEnd)
            position[axis] = std::clamp(position[axis], atOneEnd, atOtherEnd);
        else if (axis == AxisX ? horizontal : vertical)
            position[axis] = Lerp(atOtherEnd, atOneEnd, content->Pivot()[axis]);
    }
    if (position != before)
        content->Owner().SetLocalPosition(position);
}

void ScrollView::PlaceThumb() {
    if (!verticalThumb)
        return;
    const Rect view = Viewport()->LocalRect();
    const float hidden = content->Height() - view.Height();
    verticalThumb->Owner().Parent()->SetActive(hidden > closeEnough);
    if (hidden <= closeEnough)
        return;
    const float length = std::max(view.Height() / content->Height(), shortestThumb);
    const float below = view.min.y - (content->Owner().LocalPosition().y + content->LocalRect().min.y);
    // Scaling by the free length lets even a thumb of the shortest length reach both ends. A view
    // of 400 over content of 1000 gives a length of 0.4; with 600 hidden below, the thumb spans
    // 0.6 to 1.
    const float start = (1 - length) * below / hidden;
    verticalThumb->SetAnchors({0, start}, {1, start + length});
}

}
