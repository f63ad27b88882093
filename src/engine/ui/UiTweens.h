#pragma once

#include "engine/animation/Tweens.h"

namespace Brindlecove::Engine {

class Image;
class RectTransform;

/// The tweening library's shortcuts for the interface. `Tint` and `Fade` of Tweens.h serve graphics as they are.
namespace Tweens {

Tween AnchoredMoveX(RectTransform& rect, float end, float duration);
/// Tweens the size delta, which is the size of a rectangle that does not stretch.
Tween Resize(RectTransform& rect, Vec2 end, float duration);
Tween Fill(Image& image, float amount, float duration);

}
}
