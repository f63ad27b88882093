#pragma once

#include "engine/content/Asset.h"

namespace Brindlecove {

/// Raises one of the player's stats by some percent.
class StatUpgrade : public Engine::Asset {
public:
    enum class Attributes { Health, Defense, Damage, MoveSpeed, AttackSpeed };

    void Describe(Engine::Fields& fields) override;

    Attributes attribute = Attributes::Health;
    int percent = 0;
};

}
