#pragma once

#include "world/effects/FXManager.h"

namespace Brindlecove {

/// Spawns an effect at its position at random intervals, for as long as it is enabled.
class FXSpawner : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    std::string fxName;
    float interval = 1;
    float randomInterval = 1;
    float currentInterval = 0;
    float cooldown = 0;
    float randomX = 0;
    float randomY = 0;
    /// Empty keeps the effect's own.
    std::string sortingLayerName;
    int sortingOrder = FXManager::keepSorting;
    bool spawnAsChild = false;

protected:
    void OnFrame() override;

private:
    void Spawn();
};

}
