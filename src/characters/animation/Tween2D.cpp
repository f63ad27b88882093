/*
 * Blends one property of the object between a start and a target by a progress from 0 to 1, where
 * 0 is the start. Load finds the components and records every start value once, before the first
 * use. StartTween chooses the direction and applies the first value; OnFrame then moves the
 * progress up or down until it reaches its end, and Apply turns it into the eased property value.
 * At most one of `_isTweening` and `_isReverseTweening` is set, while `_isTweenPlaying` tells
 * whether a forward run advances.
 */
#include "characters/animation/Tween2D.h"

#include "engine/Engine.h"
#include "engine/animation/Ease.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Brindlecove {

using namespace Engine;

// Apply casts one enum straight to the other, so their numbers must agree. Comparing the last
// entries catches a curve added to or dropped from one list; a change of order has to be made in
// both by hand.
static_assert(static_cast<Ease>(Tween2D::EasingFunctionType::BounceInOut) == Ease::InOutBounce,
              "both list the same curves in the same order");

void Tween2D::Describe(Fields& fields) {
    fields("OnTweenStart", OnTweenStart);
    fields("OnTweenEnd", OnTweenEnd);
    fields("OnReverseTweenStart", OnReverseTweenStart);
    fields("OnReverseTweenEnd", OnReverseTweenEnd);
    fields("ActiveOnStart", ActiveOnStart);
    fields("Loop", Loop);
    fields("TimescaleIndependent", TimescaleIndependent);
    fields("DestroyOnTweenEnd", DestroyOnTweenEnd);
    fields("EasingFunction", EasingFunction);
    fields("Reference", Reference);
    fields("TweenDuration", TweenDuration);
    fields("Target", Target);
    fields("TargetX", TargetX);
    fields("TargetY", TargetY);
    fields("TargetPosition", TargetPosition);
    fields("TargetWidth", TargetWidth);
    fields("TargetHeight", TargetHeight);
    fields("TargetSize", TargetSize);
    fields("TargetAngle", TargetAngle);
    fields("TargetOpacity", TargetOpacity);
}

void Tween2D::OnCreated() {
    Load();
}

void Tween2D::Load() {
    // A neighbour's creation, or anybody while the object is inactive, may use the tween before its own creation.
    if (std::exchange(_componentLoaded, true))
        return;
    sprend = GetComponent<SpriteRenderer>();
    imgrend = GetComponent<Image>();
    tform = GetComponent<Graphic>() ? Ref(RectTransform::Of(Owner())) : GetComponent<RectTransform>();
    // Needs the three references above, since positions are read through `tform` and opacity
    // through the renderers. One kind from each group is enough, as X and Y share the recorded
    // position, and width and height the size.
    for (const TargetType kind : {TargetType::Position, TargetType::Size, TargetType::Angle, TargetType::Opacity})
        RecordStart(kind);
}

void Tween2D::OnActivated() {
    // The first activation just sets the flag. A later one restarts an unfinished forward run from
    // 0, but leaves a held run or a reverse run where it was.
    if (std::exchange(_wasActiveBefore, true) && _isTweening && _isTweenPlaying)
        StartTween(TweenDirection::Normal, TweenFrom::LastRecorded, 0);
}

void Tween2D::OnBegin() {
    if (ActiveOnStart)
        StartTween(TweenDirection::Normal, TweenFrom::LastRecorded, 0);
}

void Tween2D::OnFrame() {
    if (_isTweening)
        RunForward();
    else if (_isReverseTweening)
        RunBackward();
}

// The starting progress is a place between start and target, not the share of the run already
// done. A full reverse run therefore begins at 1, and one begun at 0 ends on its first frame.
void Tween2D::StartTween(TweenDirection direction, TweenFrom startingPoint, float startingProgress) {
    Load();
    _tweenProgress = Clamp01(startingProgress);
    _isTweenPlaying = true;
    if (_tweenProgress != startingProgress) {
        Log::Warning("StartTween must be called with a Starting Progress between 0 and 1. Parameter clamped to {}",
                     _tweenProgress);
    }

    const bool forward = direction == TweenDirection::Normal;
    // Must come before Apply, which overwrites the very value that is recorded here.
    if (startingPoint == TweenFrom::Current) {
        if (forward)
            RecordStart(Target);
        else
            RecordTarget();
    }
    Apply(_tweenProgress);
    _isTweening = forward;
    _isReverseTweening = !forward;
    (forward ? OnTweenStart : OnReverseTweenStart).Raise();
}

// A run under way carries on from the new progress.
void Tween2D::SetProgress(float progress) {
    Load();
    _tweenProgress = Clamp01(progress);
    Apply(_tweenProgress);
}

float Tween2D::ProgressOfThisFrame() const {
    const float seconds = TimescaleIndependent ? Time::UnscaledDelta() : Time::Delta();
    // A duration of 2 and a frame of 0.5 seconds give 0.25. Without a duration the whole run takes
    // one step, though not while time stands still.
    if (TweenDuration > 0)
        return seconds / TweenDuration;
    return seconds > 0 ? 1 : 0;
}

void Tween2D::RunForward() {
    SetProgress(_tweenProgress + (_isTweenPlaying ? ProgressOfThisFrame() : 0));
    if (_tweenProgress < 1)
        return;

    // Cleared before the loop restarts, because StartTween sets the flags for the next run. With
    // Loop, OnReverseTweenStart is thus raised before OnTweenEnd, whose handlers already see the
    // reverse run.
    _isTweening = false;
    _isTweenPlaying = false;
    if (Loop)
        StartTween(TweenDirection::Reversed, TweenFrom::LastRecorded, 1);
    OnTweenEnd.Raise();
    if (DestroyOnTweenEnd)
        Destroy(Owner());
}

void Tween2D::RunBackward() {
    _tweenProgress -= ProgressOfThisFrame();
    // Apply clamps its argument, so a last step from 0.1 to -0.15 is shown as progress 0.
    Apply(_tweenProgress);
    if (_tweenProgress > 0)
        return;

    _isReverseTweening = false;
    _isTweenPlaying = false;
    if (Loop)
        StartTween(TweenDirection::Normal, TweenFrom::LastRecorded, 0);
    OnReverseTweenEnd.Raise();
}

void Tween2D::RecordStart(TargetType kind) {
    switch (kind) {
    case TargetType::X:
    case TargetType::Y:
    case TargetType::Position:
        _startingPosition = CurrentPosition();
        break;
    case TargetType::Width:
    case TargetType::Height:
    case TargetType::Size:
        _startingSize = Owner().LocalScale();
        break;
    case TargetType::Angle:
        _startingAngle = Owner().Angle();
        break;
    case TargetType::Opacity:
        if (HasRenderer())
            _startingOpacity = CurrentAlpha();
        break;
    case TargetType::Value:
        break;
    }
}

// Overwrites the authored target, so later forward runs head for the recorded value too. The
// combined and the single-axis fields are written together to keep them in agreement.
void Tween2D::RecordTarget() {
    switch (Target) {
    case TargetType::X:
    case TargetType::Y:
    case TargetType::Position:
        TargetPosition = CurrentPosition();
        TargetX = TargetPosition.x;
        TargetY = TargetPosition.y;
        break;
    case TargetType::Width:
    case TargetType::Height:
    case TargetType::Size:
        TargetSize = Owner().LocalScale();
        TargetWidth = TargetSize.x;
        TargetHeight = TargetSize.y;
        break;
    case TargetType::Angle:
        TargetAngle = Owner().Angle();
        break;
    case TargetType::Opacity:
        if (HasRenderer())
            TargetOpacity = CurrentAlpha();
        break;
    case TargetType::Value:
        break;
    }
}

void Tween2D::Apply(float progress) {
    const float eased = ApplyEase(static_cast<Ease>(EasingFunction), Clamp01(progress));
    // From start 10 with target 4, halfway is 7 in absolute mode; in relative mode the end is 14
    // and halfway is 12. Back and elastic curves can leave the range 0 to 1, and the blend then
    // overshoots.
    const auto blend = [&](auto start, auto target) {
        return glm::mix(start, Reference == TweenMode::Absolute ? target : start + target, eased);
    };
    SceneObject& object = Owner();
    const Vec2 scale = object.LocalScale();
    switch (Target) {
    case TargetType::X:
        // The other axis is read live rather than from the record, so something else may move it
        // during the run.
        SetPosition({blend(_startingPosition.x, TargetX), CurrentPosition().y});
        break;
    case TargetType::Y:
        SetPosition({CurrentPosition().x, blend(_startingPosition.y, TargetY)});
        break;
    case TargetType::Position:
        SetPosition(blend(_startingPosition, TargetPosition));
        break;
    case TargetType::Width:
        object.SetLocalScale(Vec2(blend(_startingSize.x, TargetWidth), scale.y));
        break;
    case TargetType::Height:
        object.SetLocalScale(Vec2(scale.x, blend(_startingSize.y, TargetHeight)));
        break;
    case TargetType::Size:
        object.SetLocalScale(blend(_startingSize, TargetSize));
        break;
    case TargetType::Angle:
        // Angles blend as plain numbers: halfway from 350 to 10 is 180, not 0.
        object.SetEulerAngles(Vec3(Vec2(object.EulerAngles()), blend(_startingAngle, TargetAngle)));
        break;
    case TargetType::Opacity:
        SetAlpha(blend(_startingOpacity, TargetOpacity));
        break;
    case TargetType::Value:
        break;
    }
}

Vec2 Tween2D::CurrentPosition() const {
    return tform ? tform->AnchoredPosition() : Owner().Position2D();
}

void Tween2D::SetPosition(Vec2 position) {
    if (tform)
        tform->SetAnchoredPosition(position);
    else
        Owner().SetPosition(position);
}

// With both renderers present the sprite's alpha is the one read, while SetAlpha writes to both.
float Tween2D::CurrentAlpha() const {
    if (sprend)
        return sprend->color.a;
    return imgrend ? imgrend->color.a : 0;
}

void Tween2D::SetAlpha(float alpha) {
    if (sprend)
        sprend->color.a = alpha;
    if (imgrend)
        imgrend->color.a = alpha;
}

}
