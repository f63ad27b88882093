#pragma once

#include "engine/core/Math.h"

#include <box2d/box2d.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Brindlecove::Engine {

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

inline const b2Transform unmoved{b2Vec2(0, 0), b2Rot(0)};

/// A transform as seen from the front, depth left out.
struct Placement {
    static Placement Of(const Mat4& localToWorld);

    Vec2 operator()(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    Placement RelativeTo(const b2Transform& frame) const;
    /// Equal but for rounding.
    bool IsNear(const Placement& other) const;
    /// The area of a unit square; negative when mirrored.
    float Area() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};
};

/// Turns a collider's description into Box2D shapes under a placement. Whatever is too small for Box2D, as under a
/// scale of 0, is left out. Internal to the physics.
class ShapeList {
public:
    explicit ShapeList(const Placement& placement) : placement(placement) {}

    void AddCircle(Vec2 center, float radius);
    void AddBox(Vec2 center, Vec2 size);
    void AddSegment(Vec2 from, Vec2 to);
    /// A closed outline with the solid on its left.
    void AddLoop(std::span<const Vec2> corners);

    /// The box around all shapes, without the skin that Box2D gives them.
    std::optional<Rect> Bounds() const { return bounds; }
    const std::vector<std::unique_ptr<b2Shape>>& Shapes() const { return shapes; }

private:
    void Include(Vec2 point);

    Placement placement;
    std::optional<Rect> bounds;
    std::vector<std::unique_ptr<b2Shape>> shapes;
};

}
