/*
 * Fills the slider from the scene manager's loading progress on each frame, and offers the bar's
 * movement as a routine to wait on.
 */
#include "foundation/scenes/LoadingBar.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/scenes/SceneManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// Takes the tween by value, so that the suspended routine keeps its own copy.
Routine WaitFor(Tween tween) {
    co_await tween.WaitForCompletion();
}

}

void LoadingBar::Describe(Fields& fields) {
    fields("loadingSlider", loadingSlider);
    fields("moveDuration", moveDuration);
}

Routine LoadingBar::AnimateBarIn() {
    // The tween is created by the call itself, before the returned routine is first waited on.
    return WaitFor(Tweens::MoveY(Owner(), 0, moveDuration).SetEase(Ease::InQuad));
}

Routine LoadingBar::AnimateBarOut() {
    return AnimateBarIn();
}

void LoadingBar::OnBegin() {
    loadingSlider->SetValue(0);
}

void LoadingBar::OnFrame() {
    constexpr float progressWhenFull = 0.9f;
    // Progress of 0.45 shows as half and 0.9 as full; without a scene manager the bar keeps its
    // last value.
    if (const Ref<SceneManager> scenes = SceneManager::Instance())
        loadingSlider->SetValue(Clamp01(scenes->GetLoadingProgress() / progressWhenFull));
}

}
