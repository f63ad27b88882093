/*
 * Builds the globe's picture from closed loops of unit vectors, which are turned with the object,
 * flattened to two dimensions and faded by depth. Draw makes the grid from LoopAround and
 * DrawLoop; DrawIsland shapes a loop with SmoothLoop, fills it and outlines it with the same
 * DrawLoop. Negative z faces the viewer throughout, and both the fading and the placing of islands
 * depend on that.
 */
#include "minigames/riddlebook/RBookGlobe.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr int pointsPerLoop = 64;

/// A loop round the turned z axis, `reach(share of the way round)` degrees from the point that faces the viewer.
template <class Reach>
std::vector<Vec3> LoopAround(const Quat& turn, Reach reach) {
    std::vector<Vec3> points;
    for (int index = 0; index < pointsPerLoop; ++index) {
        const float share = static_cast<float>(index) / pointsPerLoop;
        // A reach of 0 gives the point (0, 0, -1) nearest the viewer, 90 gives a circle round the
        // middle of the ball, and 180 the point at the back.
        const Vec2 tilt = DirectionOf(reach(share));
        points.push_back(turn * Vec3(DirectionOf(360 * share) * tilt.y, -tilt.x));
    }
    return points;
}

/// A smooth closed curve that the values pull towards them.
float SmoothLoop(const std::vector<float>& values, float share) {
    // The values must not be empty, since the index is taken modulo their count; DrawIsland
    // returns early for that case.
    const float place = share * static_cast<float>(values.size());
    const auto at = [&](int offset) { return values[(FloorToInt(place) + offset) % Count(values)]; };
    const float t = glm::fract(place);
    // The curve passes midway between neighbours instead of through the values. For {10, 20, 10,
    // 10}, share 0 gives 15, and share 0.125 gives 17.5, the nearest it comes to the 20.
    return Lerp(Lerp(at(0), at(1), (1 + t) / 2), Lerp(at(1), at(2), t / 2), t);
}

Color Dimmed(Color color, Vec3 point, float farOpacity) {
    constexpr float fadeFrom = -0.45f;
    // At z -0.45 the colour keeps its full alpha and at 0 it is down to farOpacity; halfway, at
    // -0.225, a farOpacity of 0.16 gives a factor of 0.58.
    return color.WithAlpha(color.a * Lerp(1.f, farOpacity, InverseLerp(fadeFrom, 0, point.z)));
}

}

void RBookGlobe::Island::Describe(Fields& fields) {
    fields("place", place);
    fields("coast", coast);
}

void RBookGlobe::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("radius", radius);
    fields("bands", bands);
    fields("lineWidth", lineWidth);
    fields("lineColor", lineColor);
    fields("landColor", landColor);
    fields("islands", islands);
}

Rect RBookGlobe::Bounds() const {
    // The margin is needed because the ribbons reach lineWidth beyond the points on the rim.
    return Rect::FromCenter(Owner().Position2D(), Vec2(2 * (radius + lineWidth)));
}

Vec2 RBookGlobe::Project(Vec3 point) const {
    // Depth is simply dropped, without perspective, so the outline is always a circle of the given
    // radius.
    return Owner().Position2D() + Vec2(point) * radius;
}

void RBookGlobe::Draw(DrawList& list) {
    constexpr float farOpacity = 0.16f;
    // The vertices already contain the owner's position and rotation, so its transform must not be
    // applied to them again.
    list.SetTransform();
    const Quat turn = Owner().Rotation();
    for (int band = 0; band < bands; ++band) {
        const float angle = 180 * static_cast<float>(band) / static_cast<float>(bands);
        // Each of these circles runs through both poles and so makes two meridians: 6 bands give
        // circles at 0, 30 and so on to 150 degrees, hence 12 slices.
        DrawLoop(list, LoopAround(turn * FromEuler({0, angle, 0}), [](float) { return 90.f; }), farOpacity);
        // Band 0 would shrink to a dot at the pole. With 6 bands the remaining angles, 30 to 150,
        // give five circles of latitude.
        if (band > 0)
            DrawLoop(list, LoopAround(turn * FromEuler({90, 0, 0}), [angle](float) { return angle; }), farOpacity);
    }
    for (const Island& island : islands)
        DrawIsland(list, island);
}

void RBookGlobe::DrawLoop(DrawList& list, std::span<const Vec3> points, float farOpacity) const {
    // A ribbon that is solid along its middle and clear at both edges, which keeps it smooth.
    constexpr int cornersPerPoint = 3;
    const int count = Count(points);
    std::vector<Vertex> corners;
    std::vector<int> triangles;
    for (int index = 0; index < count; ++index) {
        const int next = (index + 1) % count;
        // The direction is taken from the neighbours on both sides, which keeps the joints even;
        // adding count keeps the index of the first point's predecessor from going negative.
        const Vec2 along = Normalized(Vec2(points[next] - points[(index + count - 1) % count]));
        const Vec2 across = Vec2(-along.y, along.x) * lineWidth;
        const Vec2 middle = Project(points[index]);
        const Color color = Dimmed(lineColor, points[index], farOpacity);
        corners.push_back({middle - across, color.WithAlpha(0)});
        corners.push_back({middle, color});
        corners.push_back({middle + across, color.WithAlpha(0)});
        for (int side = 0; side + 1 < cornersPerPoint; ++side) {
            const int here = index * cornersPerPoint + side;
            const int there = next * cornersPerPoint + side;
            // Each side of the ribbon gets two triangles per step. For index 2 and side 1, here is
            // 7 and there is 10, giving (7, 8, 10) and (10, 8, 11); the last point links back to
            // the first.
            triangles.insert(triangles.end(), {here, here + 1, there, there, here + 1, there + 1});
        }
    }
    list.AddTriangles(corners, triangles);
}

void RBookGlobe::DrawIsland(DrawList& list, const Island& island) const {
    if (island.coast.empty())
        return;
    const Quat turn = Owner().Rotation() * FromEuler({island.place.y, -island.place.x, 0});
    const std::vector<Vec3> coast = LoopAround(turn, [&](float share) { return SmoothLoop(island.coast, share); });
    std::vector<Vertex> corners;
    std::vector<int> triangles;
    for (int index = 0; index < pointsPerLoop; ++index) {
        corners.push_back({Project(coast[index]), Dimmed(landColor, coast[index], 0)});
        // The coast fills indices 0 to 63, so pointsPerLoop is the index of the middle vertex,
        // which must be added right after this loop.
        triangles.insert(triangles.end(), {index, (index + 1) % pointsPerLoop, pointsPerLoop});
    }
    const Vec3 middle = turn * Vec3(0, 0, -1);
    corners.push_back({Project(middle), Dimmed(landColor, middle, 0)});
    list.AddTriangles(corners, triangles);
    DrawLoop(list, coast, 0);
}

}
