#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

#include <span>

namespace Brindlecove {

/// Draws the hologram as a sea chart on a ball: lines of latitude and longitude, and islands. They turn with the object
/// in three dimensions and fade towards the far side.
class RBookGlobe : public Engine::Renderer {
public:
    struct Island {
        void Describe(Engine::Fields& fields);

        /// Longitude and latitude; (0, 0) faces the viewer.
        Engine::Vec2 place{0};
        /// Degrees from its middle to its coast, at even steps round the compass.
        std::vector<float> coast;
    };

    void Describe(Engine::Fields& fields) override;
    void Draw(Engine::DrawList& list) override;
    Engine::Rect Bounds() const override;

    float radius = 1;
    /// From pole to pole there are this many bands, and twice as many slices round the equator.
    int bands = 6;
    float lineWidth = 0.03f;
    Engine::Color lineColor;
    Engine::Color landColor;
    std::vector<Island> islands;

private:
    /// Points are unit vectors from the centre, along the world's axes.
    void DrawLoop(Engine::DrawList& list, std::span<const Engine::Vec3> points, float farOpacity) const;
    void DrawIsland(Engine::DrawList& list, const Island& island) const;
    Engine::Vec2 Project(Engine::Vec3 point) const;
};

}
