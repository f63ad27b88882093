#pragma once

#include "foundation/inventory/ItemContainer.h"
#include "foundation/managers/Manager.h"

#include <map>

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

/// The player's belongings in four containers. Three are filled from the player data at start and written back on
/// request; the resources, which quests give and take, are never saved.
class InventoryManager : public Manager<InventoryManager> {
public:
    enum class Inventories { Collectables, Cards, Deployables, Resources };

    void Describe(Engine::Fields& fields) override;

    void SaveDeployablesToData() const;
    void SaveCollectablesToData() const;
    void SaveCardsToData() const;

    Engine::Ref<ItemContainer> resourcesInventory;
    Engine::Ref<ItemContainer> collectablesInventory;
    Engine::Ref<ItemContainer> deployablesInventory;
    Engine::Ref<ItemContainer> cardsInventory;
    std::map<Inventories, Engine::Ref<ItemContainer>> ItemContainers;
    /// The icon that rises from the player when a quest gives an item.
    Engine::Ref<Engine::Template> itemIconPrefab;

protected:
    Engine::Routine Initialize() override;
};

}
