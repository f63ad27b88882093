#pragma once

#include "minigames/framework/MinigameConfig.h"

namespace Brindlecove::Engine {
class Sprite;
}

namespace Brindlecove {

/// The picture of one picture-order puzzle.
class PuzzleOrderConfig : public MinigameConfig {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// In their solved order, one for each slot of the scene.
    std::vector<Engine::Ref<Engine::Sprite>> pieces;
};

}
