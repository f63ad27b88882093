/*
 * Builds Box2D shapes from local descriptions, together with the box around them. The Add methods
 * place their points first and return before touching the bounds or the list if the result is too
 * thin, so the two always describe the same shapes.
 */
#include "engine/physics/ShapeList.h"

#include <algorithm>
#include <array>

namespace Brindlecove::Engine {
namespace {

// Box2D asserts on shapes that are thinner than its tolerance.
constexpr float thinnestShape = 2 * b2_linearSlop;
constexpr float rounding = 1e-4f;

/// Whether the parallelogram with these sides is thick enough both ways.
bool HasBulk(Vec2 side, Vec2 otherSide) {
    // The area divided by the longer side is the smaller height. Sides (4, 0) and (4, 0.001) are
    // both long, yet the height is about 0.001.
    const float area = std::abs(b2Cross(ToBox2D(side), ToBox2D(otherSide)));
    return area > thinnestShape * std::max(glm::length(side), glm::length(otherSide));
}

}

Placement Placement::Of(const Mat4& localToWorld) {
    return {Vec2(localToWorld[0]), Vec2(localToWorld[1]), Vec2(localToWorld[3])};
}

Placement Placement::RelativeTo(const b2Transform& frame) const {
    // The axes are directions and are only rotated back, while the origin also loses the frame's
    // position.
    return {FromBox2D(b2MulT(frame.q, ToBox2D(xAxis))), FromBox2D(b2MulT(frame.q, ToBox2D(yAxis))),
            FromBox2D(b2MulT(frame, ToBox2D(origin)))};
}

bool Placement::IsNear(const Placement& other) const {
    const auto near = [](Vec2 a, Vec2 b, float tolerance) { return glm::distance(a, b) <= tolerance; };
    // The tolerance of an axis grows with its length: an axis of length 50 may differ by 0.005.
    return near(origin, other.origin, rounding) && near(xAxis, other.xAxis, rounding * glm::length(xAxis)) &&
           near(yAxis, other.yAxis, rounding * glm::length(yAxis));
}

void ShapeList::Include(Vec2 point) {
    bounds = bounds ? Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)} : Rect{point, point};
}

void ShapeList::AddCircle(Vec2 center, float radius) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = ToBox2D(placement(center));
    // A circle stays a circle under uneven scale and takes the larger one: radius 1 under axes of
    // length 2 and 3 becomes 3.
    circle->m_radius = radius * std::max(glm::length(placement.xAxis), glm::length(placement.yAxis));
    if (!(2 * circle->m_radius > thinnestShape))
        return;
    Include(placement(center) - circle->m_radius);
    Include(placement(center) + circle->m_radius);
    shapes.push_back(std::move(circle));
}

void ShapeList::AddBox(Vec2 center, Vec2 size) {
    const Vec2 width = placement.xAxis * size.x;
    const Vec2 height = placement.yAxis * size.y;
    if (!HasBulk(width, height))
        return;

    const Vec2 first = placement(center - size / 2.0f);
    // Under a mirroring placement these corners run clockwise. Set accepts that, as it works out
    // the convex hull itself.
    const std::array corners{ToBox2D(first), ToBox2D(first + width), ToBox2D(first + width + height),
                             ToBox2D(first + height)};
    for (const b2Vec2& corner : corners)
        Include(FromBox2D(corner));
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(corners.data(), static_cast<int>(corners.size()));
    shapes.push_back(std::move(polygon));
}

void ShapeList::AddSegment(Vec2 from, Vec2 to) {
    // Written as a negation so that a NaN distance is refused too.
    if (!(glm::distance(placement(from), placement(to)) > thinnestShape))
        return;
    Include(placement(from));
    Include(placement(to));
    auto edge = std::make_unique<b2EdgeShape>();
    edge->SetTwoSided(ToBox2D(placement(from)), ToBox2D(placement(to)));
    shapes.push_back(std::move(edge));
}

void ShapeList::AddLoop(std::span<const Vec2> corners) {
    std::vector<b2Vec2> vertices;
    // Starting from the last corner also checks the edge that closes the loop. The span must not
    // be empty.
    Vec2 previous = placement(corners.back());
    for (const Vec2& corner : corners) {
        const Vec2 placed = placement(corner);
        // One edge that is too short drops the whole loop, since a chain with a gap would no
        // longer enclose the solid.
        if (!(glm::distance(previous, placed) > thinnestShape))
            return;
        vertices.push_back(ToBox2D(placed));
        previous = placed;
    }
    // Mirroring turns the outline around and would put the solid on its right. A chain collides on
    // one side, chosen by the order of its vertices, so the order is reversed.
    if (placement.Area() < 0)
        std::ranges::reverse(vertices);

    for (const b2Vec2& vertex : vertices)
        Include(FromBox2D(vertex));
    auto chain = std::make_unique<b2ChainShape>();
    chain->CreateLoop(vertices.data(), static_cast<int>(vertices.size()));
    shapes.push_back(std::move(chain));
}

}
