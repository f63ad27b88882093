/*
 * Builds tweens for interface elements by handing To a getter and a setter. Both capture their
 * target by reference, so it must still exist whenever they are called.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Image.h"

namespace Brindlecove::Engine::Tweens {

Tween AnchoredMoveX(RectTransform& rect, float end, float duration) {
    const auto get = [&rect] { return rect.AnchoredPosition().x; };
    // Reads y afresh at each step, so a change made to it during the tween is kept.
    const auto set = [&rect](float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); };
    return To<float>(rect, get, set, end, duration);
}

Tween Resize(RectTransform& rect, Vec2 end, float duration) {
    const auto get = [&rect] { return rect.SizeDelta(); };
    const auto set = [&rect](Vec2 delta) { rect.SetSizeDelta(delta); };
    return To<Vec2>(rect, get, set, end, duration);
}

Tween Fill(Image& image, float amount, float duration) {
    const auto get = [&image] { return image.FillAmount(); };
    const auto set = [&image](float value) { image.SetFillAmount(value); };
    return To<float>(image, get, set, amount, duration);
}

}
