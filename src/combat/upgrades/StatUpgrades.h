#pragma once

#include "engine/core/Component.h"
#include "foundation/definitions/StatUpgrade.h"

#include <map>
#include <vector>

namespace Brindlecove {

class EntityDef;
class EntityStats;

/// Adds the player's active upgrades, as percentages of the definition's stats, to the character's own. On its object
/// it must come after the `EntityStats`, which would otherwise overwrite its work as they begin.
class StatUpgrades : public Engine::Component {
public:
    using List = std::vector<Engine::Ref<StatUpgrade>>;

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    const Engine::Ref<EntityStats>& Stats() const { return _stats; }
    /// One entry for each active copy.
    const List& Upgrades() const { return _upgrades; }
    /// Before the component begins.
    void SetUpgrades(List upgrades) { _upgrades = std::move(upgrades); }

    /// Records one more copy in the player data. It takes effect unless the player has switched off every upgrade of
    /// its attribute.
    void AddNewStatUpgrade(const Engine::Ref<StatUpgrade>& upgrade);

    void SumTotalUpgrades();
    /// Leaves the current health as it is.
    void ApplyModifiers();
    /// Makes the attack animation keep pace with the stats.
    void UpgradeAttackSpeed();

    /// The summed percent of each attribute.
    std::map<StatUpgrade::Attributes, int> StatModifiers;
    Engine::Ref<EntityDef> BaseStats;

protected:
    void OnBegin() override;

private:
    Engine::Ref<EntityStats> _stats;
    List _upgrades;
};

}
