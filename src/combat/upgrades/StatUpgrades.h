#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

class StatUpgrade;

/// Raises the player's stats by the percentages of its active upgrades.
class StatUpgrades : public Engine::Component {
public:
    void SetUpgrades(std::vector<Engine::Ref<StatUpgrade>> upgrades) { _upgrades = std::move(upgrades); }

private:
    std::vector<Engine::Ref<StatUpgrade>> _upgrades;
};

}
