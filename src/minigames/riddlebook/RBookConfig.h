#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "minigames/framework/MinigameConfig.h"

namespace Brindlecove {

/// How crowded the riddle book's sphere is, and how many goals there are to reach.
class RBookConfig : public MinigameConfig {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Degrees a second.
    float obstaclesMinSpeed = 5;
    float obstaclesMaxSpeed = 30;
    int totalObstacles = 30;
    int totalGoals = 1;
    /// Seconds until play resumes by itself after a reset.
    float timeToBegin = 1.5f;
    /// Seconds from the last goal to the ending.
    float timeToEnd = 1.5f;
    /// The pictures beside the sphere.
    Engine::Ref<Engine::Template> leftCards;
    Engine::Ref<Engine::Template> rightCards;
};

/// A record of riddle book settings as a data asset. The game itself plays by an `RBookConfig`.
class RBookConfigDef : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    float obstaclesSpeed = 5;
    int totalObstacles = 30;
    int totalGoals = 1;
    float timeToBegin = 1.5f;
    float timeToEnd = 1.5f;
};

}
