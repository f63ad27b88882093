#pragma once

#include "minigames/framework/MinigameConfig.h"

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

/// One round of light trapping: the maze's measures, the animals lost in it and the lights to herd them with.
class LTrappingConfig : public MinigameConfig {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    int RoomCount() const { return mazeLenght.x * mazeLenght.y; }

    Engine::Ref<Engine::Template> roomPrefab;
    /// Columns and rows.
    Engine::Vec2i mazeLenght{0};
    /// The centre of the top-left room.
    Engine::Vec2 initialRoomsPosition{0};
    Engine::Vec2i distanceBetweenRooms{0};
    /// How many may burn at once.
    int totalLights = 3;
    /// Seconds that the charge bar takes to refill, for each light in use.
    float timeRestoreLight = 1.5f;
    /// One animal is made from each entry.
    std::vector<Engine::Ref<Engine::Template>> animals;
};

}
