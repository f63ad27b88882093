/*
 * Moves the content of a scroll view by tweening or setting its local position, for two kinds of
 * caller. An item reached without a pointer is centred in the view, while an arrow moves the
 * content by a share of the view from where it stands. The arrow path works in a distance
 * scrolled, which Start, Reach and Scrolled derive afresh from the rectangles, so no scroll
 * position is stored that could go stale. The same distance decides each late frame which arrows
 * show.
 */
#include "ui/framework/TweenableScrollRect.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/input/Devices.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/input/PlayerControlsInputService.h"

namespace Brindlecove::UI {

using namespace Engine;

namespace {

constexpr float glideSeconds = 0.25f;
/// An arrow glides on by this share of the view, so that the last item seen stays in sight.
constexpr float arrowStep = 0.75f;
/// Closer to an end than this, in canvas units, counts as at the end.
constexpr float endSlack = 2;

}

void TweenableScrollRect::Describe(Fields& fields) {
    fields("_inputService", _inputService);
    fields("_tweenScrollDirection", _tweenScrollDirection);
    fields("_backArrow", _backArrow);
    fields("_onArrow", _onArrow);
    fields.Operation("ScrollBack", this, &TweenableScrollRect::ScrollBack);
    fields.Operation("ScrollOn", this, &TweenableScrollRect::ScrollOn);
}

void TweenableScrollRect::OnCreated() {
    _rect = RectTransform::Of(Owner());
    _canvasGroup = GetComponent<CanvasGroup>();
    _scrollRect = GetComponent<ScrollView>();
}

void TweenableScrollRect::DisableInteraction() {
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    _scrollRect->horizontal = false;
    _scrollRect->vertical = false;
}

// Only the axis of the tween direction comes back, though DisableInteraction switches off both.
void TweenableScrollRect::EnableInteraction() {
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(true);
    (_tweenScrollDirection == ScrollDirections::Horizontal ? _scrollRect->horizontal : _scrollRect->vertical) = true;
}

Ref<SceneObject> TweenableScrollRect::AddElement(const Ref<Template>& element) {
    return Instantiate(element, _scrollRect->content->Owner());
}

void TweenableScrollRect::ForceUpdate() {
    Layout::RebuildNow(_scrollRect->content->Owner());
}

void TweenableScrollRect::ScrollToPositionY(float target) {
    SceneObject& content = _scrollRect->content->Owner();
    // In a view 400 high, a target of 700 puts the content at 700 - 200 = 500, with the target
    // halfway down; a target of 300 leaves the content where it is.
    if (target > _rect->Height())
        content.SetLocalPosition(Vec3(content.LocalPosition().x, target - _rect->Height() / 2, 0));
}

void TweenableScrollRect::TweenScrolltoItem(const RectTransform& item) {
    if (_inputService->CurrentDeviceIs<Mouse>() || _inputService->CurrentDeviceIs<Touchscreen>())
        return;
    // The item may have been added in this very frame.
    ForceUpdate();
    if (_tweenScrollDirection == ScrollDirections::Horizontal)
        TweenScrolltoItemX(item);
    else
        TweenScrolltoItemY(item);
}

// Called directly, this skips the device check and the layout rebuild. It takes the item's x as
// its left edge: at 900, 200 wide in a view of 800, centring gives 900 - 300 = 600, so the content
// goes to -600. An item at 100 gives -200, which is held at 0.
void TweenableScrollRect::TweenScrolltoItemX(const RectTransform& item) {
    const float farthest = std::max(_scrollRect->content->SizeDelta().x, 0.f);
    const float centred = item.Owner().LocalPosition().x + (item.Width() - _scrollRect->Viewport()->Width()) / 2;
    Tweens::LocalMoveX(_scrollRect->content->Owner(), -std::clamp(centred, 0.f, farthest), glideSeconds).TieTo(*this);
}

void TweenableScrollRect::TweenScrolltoItemY(const RectTransform& item) {
    const float lower = _scrollRect->Viewport()->Height() / 2;
    // The outer maximum keeps the bounds in order, as std::clamp requires. A view of 600 and a
    // size delta of 2000 allow 300 to 1700; a size delta of 400 would give an upper bound of 100,
    // so both become 300.
    const float upper = std::max(lower, _scrollRect->content->SizeDelta().y - lower);
    const float centred = item.Height() / 2 - item.Owner().LocalPosition().y;
    Tweens::LocalMoveY(_scrollRect->content->Owner(), std::clamp(centred, lower, upper), glideSeconds).TieTo(*this);
}

float TweenableScrollRect::Start() const {
    const Rect view = _scrollRect->Viewport()->LocalRect();
    const Rect own = _scrollRect->content->LocalRect();
    // A row starts with its left end in view, a column with its top.
    return _tweenScrollDirection == ScrollDirections::Horizontal ? view.min.x - own.min.x : view.max.y - own.max.y;
}

float TweenableScrollRect::Reach() const {
    const RectTransform& content = *_scrollRect->content;
    const RectTransform& viewport = *_scrollRect->Viewport();
    // Content smaller than the view gives 0 rather than a negative reach, which also keeps the
    // clamp in ScrollByView valid.
    return _tweenScrollDirection == ScrollDirections::Horizontal ? std::max(content.Width() - viewport.Width(), 0.f)
                                                                 : std::max(content.Height() - viewport.Height(), 0.f);
}

float TweenableScrollRect::Scrolled() const {
    const Vec3 place = _scrollRect->content->Owner().LocalPosition();
    // A row moves left as it scrolls on, a column up.
    return _tweenScrollDirection == ScrollDirections::Horizontal ? Start() - place.x : place.y - Start();
}

void TweenableScrollRect::ScrollByView(int direction) {
    const bool across = _tweenScrollDirection == ScrollDirections::Horizontal;
    const float view = across ? _scrollRect->Viewport()->Width() : _scrollRect->Viewport()->Height();
    // In a view 800 wide with a reach of 1000, a step on from 300 goes to 900, and the next stops
    // at 1000 instead of 1500. A click during a glide counts from where the content is at that
    // moment, not from the glide's goal.
    const float target = std::clamp(Scrolled() + static_cast<float>(direction) * arrowStep * view, 0.f, Reach());
    _scrollRect->LetSelectionGo();
    SceneObject& content = _scrollRect->content->Owner();
    if (across)
        Tweens::LocalMoveX(content, Start() - target, glideSeconds).TieTo(*this);
    else
        Tweens::LocalMoveY(content, Start() + target, glideSeconds).TieTo(*this);
}

void TweenableScrollRect::OnLateFrame() {
    if (!_backArrow && !_onArrow)
        return;
    // Measured every frame, so dragging, glides and added items all count. Content that fits has
    // both values at 0, and neither arrow shows.
    const float scrolled = Scrolled();
    const float reach = Reach();
    if (_backArrow)
        _backArrow->SetActive(scrolled > endSlack);
    if (_onArrow)
        _onArrow->SetActive(scrolled < reach - endSlack);
}

}
