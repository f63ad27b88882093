/*
 * Builds a line as a strip of triangles in world space, with colour and width sampled at nine
 * evenly spaced cuts. Transparent rims smooth its long sides, and their width follows the list's
 * pixels per unit.
 */
#include "engine/render/LineRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"

namespace Brindlecove::Engine {

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("start", start);
    fields("end", end);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("colorGradient", colorGradient);
}

void LineRenderer::SetEnds(Vec3 from, Vec3 to) {
    start = from;
    end = to;
}

void LineRenderer::Draw(DrawList& list) {
    // The line is a strip of slices. Each cut has four corners: the solid core, and a clear rim a pixel beyond it.
    constexpr int slices = 8;
    constexpr int cornersPerCut = 4;

    list.SetTransform();
    const Vec2 along = Normalized(Vec2(end - start));
    // A line without length in x and y has no direction to lay its width across.
    if (along == Vec2(0))
        return;
    const Vec2 across(-along.y, along.x);
    const float pixel = 1 / list.PixelsPerUnit();

    std::vector<Vertex> corners;
    for (int cut = 0; cut <= slices; ++cut) {
        const float time = static_cast<float>(cut) / slices;
        const Vec2 middle = Lerp(start, end, time);
        const float width = Lerp(startWidth, endWidth, time);
        // The rim fades over one pixel around the true edge: at 5 pixels wide, the core ends 2
        // from the middle and the rim 3, so half strength falls at 2.5.
        const float core = std::max(width - pixel, 0.f) / 2;
        // What is thinner than a pixel fades instead of breaking up.
        Color color = colorGradient.Evaluate(time);
        // At half a pixel wide the core is 0 and the opacity is halved.
        color.a *= Clamp01(width / pixel);
        corners.push_back({middle - across * (core + pixel), color.WithAlpha(0)});
        corners.push_back({middle - across * core, color});
        corners.push_back({middle + across * core, color});
        corners.push_back({middle + across * (core + pixel), color.WithAlpha(0)});
    }

    std::vector<int> triangles;
    for (int slice = 0; slice < slices; ++slice) {
        for (int lane = 0; lane + 1 < cornersPerCut; ++lane) {
            const int near = slice * cornersPerCut + lane;
            const int far = near + cornersPerCut;
            // Corners of one lane lie four apart between cuts: slice 0, lane 0 gives 0, 1, 4 and
            // 4, 1, 5.
            triangles.insert(triangles.end(), {near, near + 1, far, far, near + 1, far + 1});
        }
    }
    list.AddTriangles(corners, triangles);
}

Rect LineRenderer::Bounds() const {
    // Either end may be the lower or the left one, so the corners are sorted on each axis.
    const Vec2 margin(std::max(startWidth, endWidth) / 2);
    return {Vec2(glm::min(start, end)) - margin, Vec2(glm::max(start, end)) + margin};
}

}
