#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

/// Vectors (glm's, zero by default; a `Vec3` converts to a `Vec2`) and the helpers that glm lacks. Angles are degrees.
namespace Brindlecove::Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = std::numbers::pi_v<float>;

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    /// The point of the rectangle, edge or inside, that lies nearest to the given one.
    Vec2 ClosestPoint(Vec2 point) const { return glm::clamp(point, min, max); }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Blends two numbers, vectors or colours; `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into [0, length).
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

/// The shortest turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    return 180.f - Repeat(180.f - (to - from), 360.f);
}

/// Rounds halves to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    constexpr float shortest = 1e-5f;
    const float length = glm::length(vector);
    return length > shortest ? vector / length : Vector(0.f);
}

/// The distance in the plane, whatever the depths.
inline float Distance(Vec2 from, Vec2 to) {
    return glm::distance(from, to);
}

template <class T>
T MoveTowards(const T& from, const T& to, float maxStep) {
    const float distance = glm::length(to - from);
    return distance <= maxStep || distance == 0.f ? to : from + (to - from) / distance * maxStep;
}

/// Counter-clockwise from the x axis, in (-180, 180].
inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}
inline Vec2 DirectionOf(float angle) {
    return {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
}
inline Vec2 Rotated(Vec2 vector, float angle) {
    const Vec2 turn = DirectionOf(angle);
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 angles);
/// Its angles, each in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float angle, Vec3 axis);

}
