#include "engine/render/Lighting.h"

#include "engine/render/Frame.h"
#include "engine/render/Light2D.h"
#include "engine/render/ShadowCaster2D.h"

#include <algorithm>
#include <cmath>

namespace Brindlecove::Engine {

namespace {

constexpr int raysInCircle = 64;
constexpr int fadeRings = 8;
/// Rays pass a corner this close on either side, in radians, to find both the corner and what lies behind it.
constexpr float pastCorner = 0.001f;
/// How far light reaches into a caster that shadows itself, in world units: enough to show that a wall is there.
constexpr float litRim = 0.4f;

struct Edge {
    Vec2 from;
    Vec2 to;
    bool selfShadows;
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<Edge> WorldEdges(std::span<ShadowCaster2D* const> casters) {
    std::vector<Edge> edges;
    for (const ShadowCaster2D* caster : casters) {
        const auto corner = [&](std::size_t index) {
            return Vec2(caster->Owner().LocalToWorld() * glm::vec4(caster->shape[index % caster->shape.size()], 0, 1));
        };
        for (std::size_t index = 0; index < caster->shape.size(); ++index)
            edges.push_back({corner(index), corner(index + 1), caster->selfShadows});
    }
    return edges;
}

/// The edges that may lie within `radius` of `center`, measured from there.
std::vector<Edge> EdgesAround(std::span<const Edge> edges, Vec2 center, float radius) {
    std::vector<Edge> near;
    for (const Edge& edge : edges) {
        const Vec2 nearest = glm::clamp(center, glm::min(edge.from, edge.to), glm::max(edge.from, edge.to));
        if (glm::distance(nearest, center) < radius)
            near.push_back({edge.from - center, edge.to - center, edge.selfShadows});
    }
    return near;
}

/// Whether a line from the point to the far right crosses an odd number of edges.
bool IsInSolid(Vec2 point, std::span<const Edge> edges) {
    const auto isCrossed = [point](const Edge& edge) {
        const bool rises = edge.to.y > point.y;
        return rises != (edge.from.y > point.y) && rises == (Cross(edge.to - edge.from, point - edge.from) > 0);
    };
    return std::ranges::count_if(edges, isCrossed) % 2 == 1;
}

std::vector<float> RayAngles(std::span<const Edge> edges) {
    std::vector<float> angles;
    for (int ray = 0; ray < raysInCircle; ++ray)
        angles.push_back(2 * pi * static_cast<float>(ray) / raysInCircle - pi);
    for (const Edge& edge : edges)
        for (const Vec2& corner : {edge.from, edge.to})
            for (const float side : {-pastCorner, pastCorner})
                angles.push_back(std::remainder(std::atan2(corner.y, corner.x) + side, 2 * pi));
    std::ranges::sort(angles);
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    return angles;
}

/// How far light travels from the origin. The first edge that it crosses leads into a solid and the second out again,
/// whichever way the outlines wind.
float Reach(Vec2 direction, float radius, std::span<const Edge> edges) {
    float entry = radius;
    float exit = radius;
    bool selfShadows = false;
    for (const Edge& edge : edges) {
        if ((Cross(direction, edge.from) > 0) == (Cross(direction, edge.to) > 0))
            continue;
        const float distance = Cross(edge.from, edge.to) / Cross(direction, edge.to - edge.from);
        if (!(distance > 0))
            continue;
        exit = std::min(exit, std::max(entry, distance));
        if (distance < entry) {
            entry = distance;
            selfShadows = edge.selfShadows;
        }
    }
    return selfShadows ? std::min(entry + litRim, exit) : exit;
}

Color InLightMap(Color color, float intensity) {
    const float scale = intensity * color.a / Frame::brightestLight;
    return {color.r * scale, color.g * scale, color.b * scale, 1};
}

void DrawPointLight(DrawList& list, const Light2D& light, std::span<const Edge> allEdges) {
    const Vec2 center(light.Owner().Position());
    const float outer = light.outerRadius;
    if (outer <= 0 || !list.IsVisible(Rect{center - outer, center + outer}))
        return;

    constexpr float narrowestFade = 0.001f;
    const float inner = std::clamp(light.innerRadius, 0.0f, outer * (1 - narrowestFade));
    const bool isShadowed = light.castsShadows && !IsInSolid(center, allEdges);
    const std::vector<Edge> edges = isShadowed ? EdgesAround(allEdges, center, outer) : std::vector<Edge>();
    const std::vector<float> angles = RayAngles(edges);
    Color color = InLightMap(light.color, light.intensity);

    // Each ray has a point at the centre and one on every ring; those beyond its reach gather where it ends.
    constexpr int pointsPerRay = fadeRings + 2;
    std::vector<Vertex> corners;
    for (const float angle : angles) {
        const Vec2 direction(std::cos(angle), std::sin(angle));
        const float reach = Reach(direction, outer, edges);
        for (int ring = -1; ring <= fadeRings; ++ring) {
            const float distance =
                ring < 0 ? 0 : std::min(reach, glm::mix(inner, outer, static_cast<float>(ring) / fadeRings));
            color.a = 1 - glm::smoothstep(inner, outer, distance);
            corners.push_back({center + direction * distance, color});
        }
    }

    std::vector<int> triangles;
    const int count = static_cast<int>(corners.size());
    for (int point = 0; point < count; ++point) {
        const int beside = (point + pointsPerRay) % count;
        if ((point + 1) % pointsPerRay == 0)
            continue;
        triangles.insert(triangles.end(), {point, point + 1, beside + 1});
        // Where two rays meet this half has no area, and the software renderer would then drop both.
        if (corners[point].position != corners[beside].position)
            triangles.insert(triangles.end(), {point, beside + 1, beside});
    }
    list.AddTriangles(corners, triangles);
}

}

Color DrawLights(DrawList& list, std::span<Light2D* const> lights, std::span<ShadowCaster2D* const> casters) {
    Color ambient = Color::Black();
    bool isDaylight = true;
    for (const Light2D* light : lights) {
        if (light->lightType == LightType::Global) {
            // The channels add up as the map's blending would add them: nothing below black, and at most white.
            const Color color = InLightMap(light->color, light->intensity);
            const auto add = [](float sum, float channel) { return std::min(sum + (channel > 0 ? channel : 0), 1.0f); };
            ambient = {add(ambient.r, color.r), add(ambient.g, color.g), add(ambient.b, color.b), 1};
            isDaylight = false;
        }
    }
    if (isDaylight)
        ambient = InLightMap(Color::White(), 1);

    list.SetBlendMode(BlendMode::Additive);
    list.SetTransform();
    const std::vector<Edge> edges = WorldEdges(casters);
    for (const Light2D* light : lights)
        if (light->lightType == LightType::Point)
            DrawPointLight(list, *light, edges);
    return ambient;
}

}
