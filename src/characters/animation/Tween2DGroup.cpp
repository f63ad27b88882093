/*
 * Starts the tweens of the direct children with the same arguments and then polls them each frame
 * to learn when the last has ended. The child list is a snapshot taken at creation, so
 * UpdateChildrenReferences must be called again after children are added.
 */
#include "characters/animation/Tween2DGroup.h"

#include "engine/content/Fields.h"

namespace Brindlecove {

using namespace Engine;

void Tween2DGroup::Describe(Fields& fields) {
    fields("OnGroupTweenStart", OnGroupTweenStart);
    fields("OnGroupTweenEnd", OnGroupTweenEnd);
    fields("OnGroupTweenReversedStart", OnGroupTweenReversedStart);
    fields("OnGroupTweenReversedEnd", OnGroupTweenReversedEnd);
}

void Tween2DGroup::OnCreated() {
    UpdateChildrenReferences();
}

void Tween2DGroup::UpdateChildrenReferences() {
    _childs = Owner().Children();
    _tween2DChilds.clear();
    for (const Ref<SceneObject>& child : _childs) {
        if (const Ref<Tween2D> tween = child->GetComponent<Tween2D>())
            _tween2DChilds.push_back(tween);
    }
}

void Tween2DGroup::StartGroupTween(Tween2D::TweenDirection direction, Tween2D::TweenFrom startingPoint,
                                   float startingProgress) {
    // A copy, since a start handler may rebuild the list.
    for (const Ref<Tween2D>& tween : std::vector(_tween2DChilds)) {
        if (tween)
            tween->StartTween(direction, startingPoint, startingProgress);
    }
    _isTweening = direction == Tween2D::TweenDirection::Normal;
    _isReverseTweening = !_isTweening;
    (_isTweening ? OnGroupTweenStart : OnGroupTweenReversedStart).Raise();
}

void Tween2DGroup::OnFrame() {
    if (_isTweening && HaveAllEnded()) {
        // Cleared before the event, so that a handler can start the next group run without its
        // flag being lost.
        _isTweening = false;
        OnGroupTweenEnd.Raise();
    }
    if (_isReverseTweening && HaveAllEnded()) {
        _isReverseTweening = false;
        OnGroupTweenReversedEnd.Raise();
    }
}

// A looping child starts its next run as it ends one, and a stopped forward run still counts as
// tweening, so either keeps the group open. A group without tweens ends on its next frame.
bool Tween2DGroup::HaveAllEnded() const {
    return std::ranges::none_of(_tween2DChilds, [](const Ref<Tween2D>& tween) {
        return tween && (tween->IsTweening() || tween->IsReverseTweening());
    });
}

}
