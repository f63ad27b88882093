#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <string_view>
#include <type_traits>

namespace Brindlecove::Engine {

class SceneObject;

/// How a shake moves.
struct Shake {
    /// The reach along x and y.
    Vec2 strength{1, 1};
    /// Jolts a second.
    int vibrato = 10;
    /// Degrees by which a jolt may stray from the opposite of the one before.
    float randomness = 90;
    bool fadeOut = true;
};

/// The tweening library's shortcuts. Each starts a tween and returns its handle (see Tween.h). Durations are in seconds
/// and angles in degrees. The shortcuts for layout rectangles and filled images are in ui/UiTweens.h.
namespace Tweens {

/// Writes the value that belongs to an eased progress.
using Writer = std::function<void(float progress)>;

/// The most general tween: `begin` runs once when it starts, to read starting values, and returns its writer.
Tween Custom(Object& target, float duration, std::function<Writer()> begin);

/// Tweens a number, vector or colour from what `get` returns at the start. Both functions may capture `target`.
template <class T>
Tween To(Object& target, std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set,
         T end, float duration) {
    return Custom(target, duration, [get = std::move(get), set = std::move(set), end]() -> Writer {
        return
            [set, start = get(), end](float progress) { set(progress == 1 ? end : start + (end - start) * progress); };
    });
}

/// Tweens between two given values: `FromTo(light, [&light](float v) { light.intensity = v; }, 2.0f, 0.1f, 0.5f)`.
template <class T>
Tween FromTo(Object& target, std::type_identity_t<std::function<void(T)>> set, T start, T end, float duration) {
    return To<T>(
        target, [start] { return start; }, std::move(set), end, duration);
}

Tween Move(SceneObject& object, Vec3 end, float duration);
Tween MoveX(SceneObject& object, float end, float duration);
Tween MoveY(SceneObject& object, float end, float duration);
Tween LocalMove(SceneObject& object, Vec3 end, float duration);
Tween LocalMoveX(SceneObject& object, float end, float duration);
Tween LocalMoveY(SceneObject& object, float end, float duration);

/// Moves at an even pace along a cubic Bezier curve from where the object stands, in world space.
Tween MoveAlongCurve(SceneObject& object, Vec3 firstControl, Vec3 secondControl, Vec3 end, float duration);

/// Moves to `end` in arcs of the given height.
Tween Jump(SceneObject& object, Vec3 end, float height, int hops, float duration);
Tween LocalJump(SceneObject& object, Vec3 end, float height, int hops, float duration);

/// Shakes the local position and ends where it began. It adds to whatever else moves the object meanwhile.
Tween ShakePosition(SceneObject& object, float duration, const Shake& shake);

/// Turns to a world or local rotation the shortest way.
Tween Rotate(SceneObject& object, Quat end, float duration);
Tween Rotate(SceneObject& object, Vec3 eulerAngles, float duration);
Tween LocalRotate(SceneObject& object, Quat end, float duration);
Tween LocalRotate(SceneObject& object, Vec3 eulerAngles, float duration);
/// Turns about the object's own axes, on top of its present rotation.
Tween RotateBy(SceneObject& object, Vec3 eulerAngles, float duration);

Tween Scale(SceneObject& object, Vec3 end, float duration);
Tween Scale(SceneObject& object, float end, float duration);

/// Tweens the `color` of a sprite renderer, a material or an interface graphic.
template <class T>
Tween Tint(T& target, Color end, float duration) {
    return To<Color>(
        target, [&target] { return target.color; }, [&target](Color value) { target.color = value; }, end, duration);
}

/// Tweens the alpha of that `color` alone.
template <class T>
Tween Fade(T& target, float alpha, float duration) {
    return To<float>(
        target, [&target] { return target.color.a; }, [&target](float value) { target.color.a = value; }, alpha,
        duration);
}

/// Pauses every tween with this id.
void Pause(std::string_view id);
/// Pauses every tween of this target.
void Pause(const Object& target);
/// Kills every tween of this target.
void Kill(const Object& target);
/// Whether any tween with this id is playing.
bool IsPlaying(std::string_view id);

}
}
