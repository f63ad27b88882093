#pragma once

#include "minigames/framework/MinigameConfig.h"

namespace Brindlecove {

/// The length of one game at the astrolabe.
class AstrolabeConfig : public MinigameConfig {
public:
    void Describe(Engine::Fields& fields) override;

    int totalRounds = 5;
    /// Has no effect: each round has one goal more than the last, up to three.
    std::vector<int> numberGoalsInRounds;
};

}
