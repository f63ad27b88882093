/*
 * Runs the two banners that slide over the game without taking input. The region banner is a
 * single timed routine, while the objective banner stays until told to hide and is adjusted each
 * late frame. Two separate alphas work on the latter: the canvas group's fades the whole banner
 * in, and the pictures' own thins just the paper while an objective lies behind it.
 */
#include "ui/notifications/Banners.h"

#include "characters/animation/Tween2D.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "quests/pointers/ObjectivePointer.h"
#include "ui/UIManager.h"

namespace Brindlecove::UI {

using namespace Engine;

using enum Tween2D::TweenDirection;
using enum Tween2D::TweenFrom;

void LevelNameNotification::Describe(Fields& fields) {
    fields("_onScreenDuration", _onScreenDuration);
    fields("_tween", _tween);
    fields("_levelName", _levelName);
}

// The name is taken by value so that it lives in the routine's own frame across the waits. The
// stay is counted from the start of the slide in: with the default 4 seconds, the slide out begins
// about 4.1 seconds after the call.
Routine LevelNameNotification::Announce(std::string name) {
    constexpr float leadSeconds = 0.1f;
    _levelName->SetText(std::move(name));
    co_await Seconds(leadSeconds);
    _tween->StartTween(Normal, LastRecorded, 0);
    co_await Seconds(_onScreenDuration);
    _tween->StartTween(Reversed, LastRecorded, 1);
}

void ObjectiveNotification::Describe(Fields& fields) {
    fields("_tween", _tween);
    fields("_title", _title);
    fields("_description", _description);
}

void ObjectiveNotification::Show(const std::string& title, const std::string& description) {
    if (!title.empty())
        _title->SetText(title);
    if (!description.empty())
        _description->SetText(description);
    _tween->StartTween(Normal, LastRecorded, 0);
    isShown = true;
}

void ObjectiveNotification::Hide() {
    _tween->StartTween(Reversed, LastRecorded, 0);
    // While this is true, OnLateFrame raises the group's alpha again, so it has to be cleared for
    // the zero below to last.
    isShown = false;
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
}

void ObjectiveNotification::OnCreated() {
    canvasGroup = GetComponent<CanvasGroup>();
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    // The alphas are recorded once, before any thinning, so that later fades scale the authored
    // value and do not compound.
    for (const Ref<Image>& picture : Owner().GetComponentsInChildren<Image>(Inactive::Include))
        pictures.emplace_back(picture, picture->GetColor().a);
}

void ObjectiveNotification::OnLateFrame() {
    // Enough paper stays to calm what lies beneath; the words' own paper outline keeps them readable over it.
    constexpr float seeThrough = 0.45f;
    // Both rates use unscaled time, so fades go on while the game is stopped. Thinning from 1 to
    // 0.45 takes about 0.14 seconds, and a full fade in takes 0.2.
    constexpr float fadesPerSecond = 4;
    constexpr float appearsPerSecond = 5;
    if (canvasGroup && isShown)
        canvasGroup->SetAlpha(MoveTowards(canvasGroup->Alpha(), 1.f, appearsPerSecond * Time::UnscaledDelta()));
    const float goal = CoversObjective() ? seeThrough : 1;
    const float next = MoveTowards(opacity, goal, fadesPerSecond * Time::UnscaledDelta());
    if (next == opacity)
        return;
    opacity = next;
    for (const auto& [picture, alpha] : pictures) {
        // A picture authored at 0.8 ends at 0.36 when opacity is 0.45.
        if (picture)
            picture->SetColor(picture->GetColor().WithAlpha(alpha * opacity));
    }
}

bool ObjectiveNotification::CoversObjective() const {
    // Around the place: a ring on the ground, or a character with the name over its head, in world units.
    constexpr Vec2 belowLeft{-1.5f, -1.5f};
    constexpr Vec2 aboveRight{1.5f, 3};
    const Ref<UIManager> ui = UIManager::Instance();
    const Ref<Camera> camera = Camera::Main();
    if (!ui || !ui->questPointersRoot || !camera)
        return false;
    const Rect banner = RectTransform::Of(Owner()).ScreenRect();
    for (const Ref<ObjectivePointer>& pointer : ui->questPointersRoot->GetComponentsInChildren<ObjectivePointer>()) {
        const Vec2 place(pointer->pointTowardsPosition);
        // The offsets are added in world units before conversion, so the box scales with the
        // camera's zoom. A place at (10, 4) spans (8.5, 2.5) to (11.5, 7).
        const Rect around{camera->WorldToScreenPoint(place + belowLeft),
                          camera->WorldToScreenPoint(place + aboveRight)};
        if (pointer->isInTargetRegion && banner.Overlaps(around))
            return true;
    }
    return false;
}

}
