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

}

void TweenableScrollRect::Describe(Fields& fields) {
    fields("_inputService", _inputService);
    fields("_tweenScrollDirection", _tweenScrollDirection);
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

void TweenableScrollRect::TweenScrolltoItemX(const RectTransform& item) {
    const float farthest = std::max(_scrollRect->content->SizeDelta().x, 0.f);
    const float centred = item.Owner().LocalPosition().x + (item.Width() - _scrollRect->Viewport()->Width()) / 2;
    Tweens::LocalMoveX(_scrollRect->content->Owner(), -std::clamp(centred, 0.f, farthest), glideSeconds).TieTo(*this);
}

void TweenableScrollRect::TweenScrolltoItemY(const RectTransform& item) {
    const float lower = _scrollRect->Viewport()->Height() / 2;
    const float upper = std::max(lower, _scrollRect->content->SizeDelta().y - lower);
    const float centred = item.Height() / 2 - item.Owner().LocalPosition().y;
    Tweens::LocalMoveY(_scrollRect->content->Owner(), std::clamp(centred, lower, upper), glideSeconds).TieTo(*this);
}

}
