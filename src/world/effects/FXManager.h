#pragma once

#include "engine/core/Layers.h"
#include "foundation/managers/Manager.h"

#include <map>
#include <optional>

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

class FX;

/// Spawns the effects of `Resources/fx` by name, and keeps finished ones for reuse.
class FXManager : public Manager<FXManager> {
public:
    /// As a sorting order: leave the effect's own.
    static constexpr int keepSorting = -999999;

    void Describe(Engine::Fields& fields) override;

    /// Within `randomX` and `randomY` of the position. None for an empty or unknown name.
    Engine::Ref<Engine::SceneObject> CreateEffect(std::string_view name, Engine::Vec3 position, float randomX = 0,
                                                  float randomY = 0,
                                                  std::optional<Engine::SortingLayer> sortingLayerID = {},
                                                  int sortingOrder = keepSorting);
    /// Takes the oldest effect of that name out of the pool and into the scene; none when there is none.
    Engine::Ref<Engine::SceneObject> GetPooledFX(std::string_view name);
    void PoolFX(FX& fx);
    void Test();

    std::map<std::string, Engine::Ref<Engine::Template>, std::less<>> fxTemplates;
    /// Oldest first.
    std::vector<Engine::Ref<FX>> fxPool;
    /// The oldest is dropped when an effect joins a pool that holds more than this.
    int maxPooledEffects = 50;

protected:
    Engine::Routine Initialize() override;
};

}
