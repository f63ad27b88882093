#pragma once

#include "engine/render/SpriteRenderer.h"
#include "minigames/hoverboard/HoverboardConfig.h"

namespace Brindlecove {

/// Fills the ground tile that it is a child of with evenly spaced rows (segments) of obstacles. Each row blocks one
/// lane or two neighbouring ones, so there is always a way through.
class HoverboardObstacleGenerate : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void GenerateSegments();
    void SpawnObstacles();
    /// Lanes count from the top here.
    void CreateObstacleOnLocal(int obstacleIndex, int segmentIndex, int laneIndex);

    /// Has a child for each lane, top to bottom.
    Engine::Ref<Engine::Template> segmentPrefab;
    std::vector<Engine::Ref<Engine::SceneObject>> segments;
    Engine::Ref<Engine::SpriteRenderer> ground;
    /// How far an obstacle may stray from its place.
    float verticalOffset = 0.5f;
    float horizontalOffset = 0.5f;
    int numberOfSegments = 3;

protected:
    void OnBegin() override;

private:
    std::array<HoverboardConfig::Templates, HoverboardConfig::laneCount> laneObstacles;
};

}
