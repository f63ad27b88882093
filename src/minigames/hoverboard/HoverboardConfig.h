#pragma once

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "minigames/framework/MinigameConfig.h"

namespace Brindlecove {

/// How long and how fast a hoverboard run is, and what stands in its way.
class HoverboardConfig : public MinigameConfig {
public:
    using Templates = std::vector<Engine::Ref<Engine::Template>>;

    static constexpr int laneCount = 3;

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Ref<Engine::Sprite> background;
    /// For the author's overview: only the three lists below are placed.
    Templates allObstacles;
    Templates laneTopObstacles;
    Templates laneMiddleObstacles;
    Templates laneBottomObstacles;
    float distanceToTravel = 500;
    /// Units a second. The board speeds up to twice this.
    float initialSpeed = 5;
    /// Rows of obstacles on each ground tile.
    int totalSegmentsPerSection = 3;
};

}
