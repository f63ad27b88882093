#include "engine/ui/controls/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/NavigationCost.h"
#include "engine/ui/events/EventSystem.h"

#include <span>

namespace Brindlecove::Engine {

namespace {

// A control that is out of line counts as this many times further away than it is to the side.
constexpr float sidewaysPenalty = 4;
// Among controls that are in line, the one that is more squarely so.
constexpr float offCentrePenalty = 0.1f;
// How far neighbours may overlap, as a share of the smaller one.
constexpr float allowedOverlap = 0.5f;

Ref<SceneObject> ConfiningGroup(Ref<SceneObject> object) {
    for (; object; object = object->Parent())
        if (const Ref<CanvasGroup> group = FindEnabled<CanvasGroup>(*object); group && group->confinesNavigation)
            break;
    return object;
}

/// Whether a backdrop or panel is painted over `control` and beneath `viewer`.
bool IsCovered(const Selectable& control, const Selectable& viewer, std::span<Graphic* const> painted) {
    const auto firstOf = [&](const Selectable& whole) {
        return std::ranges::find_if(painted,
                                    [&](Graphic* graphic) { return graphic->Owner().IsInside(whole.Owner()); });
    };
    const auto lower = firstOf(control), upper = firstOf(viewer);
    const Vec2 center = RectTransform::Of(control.Owner()).ScreenRect().Center();
    return lower < upper && upper != painted.end() && std::any_of(lower, upper, [&](Graphic* graphic) {
               return !graphic->GetComponentInParent<Selectable>() &&
                      graphic->GetRectTransform().ContainsScreenPoint(center);
           });
}

}

std::optional<float> CostOfMove(const Rect& from, const Rect& to, Vec2 direction) {
    const Vec2 across = glm::abs(Vec2(direction.y, direction.x));
    const Vec2 along = glm::abs(direction);
    const Vec2 offset = to.Center() - from.Center();
    const Vec2 reach = (from.Size() + to.Size()) / 2.0f;

    const float gap = glm::dot(offset, direction) - glm::dot(reach, along);
    if (gap <= -allowedOverlap * glm::dot(glm::min(from.Size(), to.Size()), along))
        return std::nullopt;
    const float offCentre = std::abs(glm::dot(offset, across));
    const float sideGap = std::max(0.0f, offCentre - glm::dot(reach, across));
    return gap + sidewaysPenalty * sideGap + offCentrePenalty * offCentre;
}

Ref<Selectable> Selectable::Neighbour(Vec2 direction) const {
    if (navigation == Navigation::None)
        return nullptr;
    // A named neighbour that is out of use hands on to its own. Remembering the way keeps a ring from looping.
    std::vector<Ref<Selectable>> passed;
    for (Ref<Selectable> named = NamedNeighbour(direction); named && std::ranges::count(passed, named) == 0;
         named = named->NamedNeighbour(direction)) {
        if (named->TakesFocus())
            return named;
        passed.push_back(named);
    }
    return navigation == Navigation::Automatic ? NearestTowards(direction) : nullptr;
}

bool Selectable::TakesFocus() const {
    return CountsAsOn() && IsInteractable();
}

Ref<Selectable> Selectable::NamedNeighbour(Vec2 direction) const {
    if (direction.x != 0)
        return direction.x < 0 ? selectOnLeft : selectOnRight;
    return direction.y < 0 ? selectOnDown : selectOnUp;
}

Ref<Selectable> Selectable::NearestTowards(Vec2 direction) const {
    const Rect own = RectTransform::Of(Owner()).ScreenRect();
    const Ref<SceneObject> confines = ConfiningGroup(Owner());
    const std::vector<Graphic*> painted = GetSystem<UiSystem>().RaycastTargets();

    Ref<Selectable> nearest;
    std::optional<float> lowestCost;
    for (const Ref<Selectable>& other : EventSystem::Current().activeControls) {
        SceneObject& object = other->Owner();
        if (&object == &Owner() || other->navigation == Navigation::None || !other->IsInteractable() ||
            CanvasGroup::StateOf(object).alpha <= 0 || (confines && !object.IsInside(*confines)))
            continue;
        const Rect box = RectTransform::Of(object).ScreenRect();
        const std::optional<float> cost = box.Width() > 0 ? CostOfMove(own, box, direction) : std::nullopt;
        if (cost && (!lowestCost || *cost < *lowestCost) && !IsCovered(*other, *this, painted)) {
            nearest = other;
            lowestCost = cost;
        }
    }
    return nearest;
}

}
