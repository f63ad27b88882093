/*
 * Builds the ready-made tweens out of one kind of timeline, which holds a `begin` function and the
 * writer that it returns. The shortcuts differ in what `begin` reads from the object and in how
 * the writer turns progress into a value. They capture the object by reference, which holds
 * because a timeline stops running once its target is gone. The functions at the end act on the
 * system's list by id or by target.
 */
#include "engine/animation/Tweens.h"

#include "engine/animation/Timeline.h"
#include "engine/animation/TweenSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Brindlecove::Engine::Tweens {
namespace {

class ValueTimeline : public Timeline {
public:
    ValueTimeline(Object& target, float duration, std::function<Writer()> begin)
        : Timeline(target, duration, Ease::OutQuad), begin(std::move(begin)) {}

private:
    void Apply(float progress) override {
        // Seek first gets here when the delay is over, so `begin` reads the object as it is then.
        // The writer is kept for later passes and restarts, which therefore go back to the same
        // starting value.
        if (!writer)
            writer = begin();
        writer(progress);
    }

    std::function<Writer()> begin;
    Writer writer;
};

enum class Space { World, Local };

Vec3 PositionIn(Space space, const SceneObject& object) {
    return space == Space::World ? object.Position() : object.LocalPosition();
}

void SetPositionIn(Space space, SceneObject& object, Vec3 position) {
    if (space == Space::World)
        object.SetPosition(position);
    else
        object.SetLocalPosition(position);
}

Tween MoveIn(Space space, SceneObject& object, Vec3 end, float duration) {
    const auto get = [space, &object] { return PositionIn(space, object); };
    const auto set = [space, &object](Vec3 position) { SetPositionIn(space, object, position); };
    return To<Vec3>(object, get, set, end, duration);
}

Tween MoveAxisIn(Space space, SceneObject& object, int axis, float end, float duration) {
    const auto get = [space, &object, axis] { return PositionIn(space, object)[axis]; };
    const auto set = [space, &object, axis](float value) {
        // Reads the whole position anew for each write and replaces one axis, so that tweens of x
        // and y can run on one object together.
        Vec3 position = PositionIn(space, object);
        position[axis] = value;
        SetPositionIn(space, object, position);
    };
    return To<float>(object, get, set, end, duration);
}

Tween JumpIn(Space space, SceneObject& object, Vec3 end, float height, int hops, float duration) {
    const auto begin = [=, &object]() -> Writer {
        return [=, &object, start = PositionIn(space, object)](float progress) {
            // The fraction of the current hop shapes a parabola that is 0 at both ends and
            // `height` in the middle. With 2 hops, progress 0.25 gives hop 0.5 and a lift of 4 *
            // height * 0.25 = height. Progress 1 gives hop 0, so the object lands exactly on
            // `end`.
            const float hop = glm::fract(progress * static_cast<float>(std::max(hops, 1)));
            SetPositionIn(space, object, glm::mix(start, end, progress) + Vec3(0, 4 * height * hop * (1 - hop), 0));
        };
    };
    // Another ease would make the hops differ in length.
    return Custom(object, duration, begin).SetEase(Ease::Linear);
}

Tween RotateIn(Space space, SceneObject& object, Quat end, float duration) {
    const bool inWorld = space == Space::World;
    return Custom(object, duration, [inWorld, &object, end]() -> Writer {
        const Quat start = inWorld ? object.Rotation() : object.LocalRotation();
        return [inWorld, &object, start, end](float progress) {
            const Quat rotation = glm::slerp(start, end, progress);
            if (inWorld)
                object.SetRotation(rotation);
            else
                object.SetLocalRotation(rotation);
        };
    });
}

/// The point at a fractional index into a polyline.
template <class Points>
auto PointAt(const Points& points, float index) {
    // Needs at least two points, since it always mixes a pair.
    const float last = static_cast<float>(points.size() - 1);
    const float clamped = std::clamp(index, 0.0f, last);
    // Stops at the last pair, or the end would read past the points. With 5 points, index 4 gives
    // segment 3 and a mix of 1, which is the last point.
    const float segment = std::min(std::floor(clamped), last - 1);
    const auto first = static_cast<size_t>(segment);
    return glm::mix(points[first], points[first + 1], clamped - segment);
}

/// A cubic Bezier curve, measured so that it can be travelled at an even pace.
class Curve {
public:
    // Samples the curve at even steps of t, which lie at uneven distances, and records for each
    // point the length travelled up to it.
    Curve(Vec3 start, Vec3 firstControl, Vec3 secondControl, Vec3 end) {
        for (size_t i = 0; i <= segments; ++i) {
            const float t = static_cast<float>(i) / segments;
            const float u = 1 - t;
            points[i] =
                u * u * u * start + 3 * u * u * t * firstControl + 3 * u * t * t * secondControl + t * t * t * end;
            distances[i] = i == 0 ? 0 : distances[i - 1] + glm::distance(points[i - 1], points[i]);
        }
    }

    Vec3 At(float progress) const {
        const float distance = std::max(progress, 0.0f) * distances.back();
        // Finds the first point beyond the distance. The distance is at least 0 and the first
        // entry is 0, so there is always a point before it, and the gap between the two is never
        // 0, even where points coincide. At progress 1 or more, or on a curve of no length, there
        // is none beyond and the last point is the answer.
        const auto next = std::ranges::upper_bound(distances, distance);
        if (next == distances.end())
            return points.back();
        const float index = static_cast<float>(next - distances.begin());
        // Steps back from `next` by the share of the gap still to go. With distances 0, 2 and 6, a
        // distance of 5 gives 2 - 1 / 4 = 1.75, three quarters of the way from point 1 to point 2.
        return PointAt(points, index - (*next - distance) / (*next - *(next - 1)));
    }

private:
    static constexpr size_t segments = 32;

    std::array<Vec3, segments + 1> points;
    std::array<float, segments + 1> distances;
};

/// The offsets that a shake passes through, from rest to rest.
std::vector<Vec2> DrawJolts(const Shake& shake, float duration) {
    // Ten jolts a second for 0.5 seconds give a count of 5, so 6 entries, of which the first and
    // last stay zero. The minimum of 2 leaves room for one jolt even in a very short shake.
    const int count = std::max(static_cast<int>(static_cast<float>(shake.vibrato) * duration), 2);
    std::vector<Vec2> jolts(count + 1, Vec2(0));
    float degrees = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        // With a count of 5, the four jolts have strengths 1, 0.8, 0.6 and 0.4.
        const float fade = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        jolts[i] = DirectionOf(degrees) * shake.strength * fade;
        // A randomness of 90 puts the next jolt 90 to 270 degrees further round, so it never heads
        // to the same side.
        degrees += 180 + Random::Range(-shake.randomness, shake.randomness);
    }
    return jolts;
}

template <class Action>
void ForEachLiving(Action action) {
    // The action may set flags, but must not start a tween, since that could move the list under
    // the loop.
    for (const auto& timeline : GetSystem<TweenSystem>().Timelines()) {
        // Steps answer to their sequence alone, so an id or a target set on a step is not matched
        // here.
        if (!timeline->nested && timeline->IsAlive())
            action(*timeline);
    }
}

}

Tween Custom(Object& target, float duration, std::function<Writer()> begin) {
    return GetSystem<TweenSystem>().Add(std::make_shared<ValueTimeline>(target, duration, std::move(begin)));
}

Tween Move(SceneObject& object, Vec3 end, float duration) {
    return MoveIn(Space::World, object, end, duration);
}

Tween MoveX(SceneObject& object, float end, float duration) {
    return MoveAxisIn(Space::World, object, 0, end, duration);
}

Tween MoveY(SceneObject& object, float end, float duration) {
    return MoveAxisIn(Space::World, object, 1, end, duration);
}

Tween LocalMove(SceneObject& object, Vec3 end, float duration) {
    return MoveIn(Space::Local, object, end, duration);
}

Tween LocalMoveX(SceneObject& object, float end, float duration) {
    return MoveAxisIn(Space::Local, object, 0, end, duration);
}

Tween LocalMoveY(SceneObject& object, float end, float duration) {
    return MoveAxisIn(Space::Local, object, 1, end, duration);
}

Tween MoveAlongCurve(SceneObject& object, Vec3 firstControl, Vec3 secondControl, Vec3 end, float duration) {
    return Custom(object, duration, [=, &object]() -> Writer {
        // World space throughout, and measured once the delay is over. The curve makes equal
        // progress cover equal distance, so the ease alone decides the pace.
        const Curve curve(object.Position(), firstControl, secondControl, end);
        return [&object, curve](float progress) { object.SetPosition(curve.At(progress)); };
    });
}

Tween Jump(SceneObject& object, Vec3 end, float height, int hops, float duration) {
    return JumpIn(Space::World, object, end, height, hops, duration);
}

Tween LocalJump(SceneObject& object, Vec3 end, float height, int hops, float duration) {
    return JumpIn(Space::Local, object, end, height, hops, duration);
}

Tween ShakePosition(SceneObject& object, float duration, const Shake& shake) {
    const auto begin = [=, &object]() -> Writer {
        // `applied` is the offset already in the object's position, and carries over between calls
        // of the writer.
        return [&object, jolts = DrawJolts(shake, duration), applied = Vec2(0)](float progress) mutable {
            const Vec2 offset = PointAt(jolts, progress * static_cast<float>(jolts.size() - 1));
            // Adds only the change since the last call: from an offset of 0.5 to one of 0.3, it
            // moves by -0.2. Other movement is thus kept, and the zero at the end takes the last
            // of the shake out again.
            object.SetLocalPosition(object.LocalPosition() + Vec3(offset - applied, 0));
            applied = offset;
        };
    };
    return Custom(object, duration, begin).SetEase(Ease::Linear);
}

Tween Rotate(SceneObject& object, Quat end, float duration) {
    return RotateIn(Space::World, object, end, duration);
}

Tween Rotate(SceneObject& object, Vec3 eulerAngles, float duration) {
    return Rotate(object, FromEuler(eulerAngles), duration);
}

Tween LocalRotate(SceneObject& object, Quat end, float duration) {
    return RotateIn(Space::Local, object, end, duration);
}

Tween LocalRotate(SceneObject& object, Vec3 eulerAngles, float duration) {
    return LocalRotate(object, FromEuler(eulerAngles), duration);
}

Tween RotateBy(SceneObject& object, Vec3 eulerAngles, float duration) {
    return Custom(object, duration, [&object, eulerAngles]() -> Writer {
        return [&object, start = object.LocalRotation(), eulerAngles](float progress) {
            // Scales the angles instead of interpolating between two rotations, so a turn of 360
            // degrees goes all the way round, where a slerp would find start and end alike and
            // stand still. The factor on the right makes the turn follow the object's own axes.
            object.SetLocalRotation(start * FromEuler(eulerAngles * progress));
        };
    });
}

Tween Scale(SceneObject& object, Vec3 end, float duration) {
    const auto get = [&object] { return object.LocalScale(); };
    const auto set = [&object](Vec3 scale) { object.SetLocalScale(scale); };
    return To<Vec3>(object, get, set, end, duration);
}

Tween Scale(SceneObject& object, float end, float duration) {
    return Scale(object, Vec3(end), duration);
}

void Pause(std::string_view id) {
    // The `|=` keeps tweens with other ids paused if they already were.
    ForEachLiving([id](Timeline& timeline) { timeline.paused |= timeline.id == id; });
}

void Pause(const Object& target) {
    // Compares the target itself: a tween on a component is not matched by the object that the
    // component sits on.
    ForEachLiving([&target](Timeline& timeline) { timeline.paused |= &timeline.Target() == &target; });
}

void Kill(const Object& target) {
    // A plain assignment cannot revive a tween, since only those not yet killed are visited.
    ForEachLiving([&target](Timeline& timeline) { timeline.killed = &timeline.Target() == &target; });
}

bool IsPlaying(std::string_view id) {
    bool playing = false;
    ForEachLiving(
        [&](Timeline& timeline) { playing |= timeline.id == id && !timeline.paused && !timeline.IsComplete(); });
    return playing;
}

}
