/*
 * Turns the active upgrades into percentages and writes the resulting stats into the character's
 * EntityStats. The path is the same at the start and after a new upgrade takes effect:
 * SumTotalUpgrades adds up the percentages, then ApplyModifiers works out the stats from them and
 * BaseStats.
 */
#include "combat/upgrades/StatUpgrades.h"

#include "characters/entities/EntityStats.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/content/Validator.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterDef.h"

namespace Brindlecove {

using namespace Engine;

namespace {

using enum StatUpgrade::Attributes;

constexpr std::string_view attackSpeedParameter = "AttackSpeed";

template <class Number>
Number PercentOf(Number base, int percent) {
    // Multiplies before it divides, because whole numbers lose their fraction: 10 percent of 25
    // gives 250 / 100 = 2, where 10 / 100 first would give 0.
    return base * static_cast<Number>(percent) / 100;
}

template <class Number>
Number RaisedBy(Number base, int percent) {
    return base + PercentOf(base, percent);
}

bool AnyRaises(const StatUpgrades::List& upgrades, StatUpgrade::Attributes attribute) {
    return std::ranges::any_of(
        upgrades, [&](const Ref<StatUpgrade>& upgrade) { return upgrade && upgrade->attribute == attribute; });
}

}

void StatUpgrades::Describe(Fields& fields) {
    fields("_stats", _stats);
}

void StatUpgrades::Validate(Validator& validator) const {
    const std::vector<Ref<Component>> components = Owner().GetComponents<Component>();
    validator.Require(_stats && IndexOf(components, _stats) < IndexOf(components, this),
                      "_stats must be set, and come before StatUpgrades on the object");
}

void StatUpgrades::OnBegin() {
    BaseStats = _stats->GetEntityDef();
    SumTotalUpgrades();
    ApplyModifiers();
    // ApplyModifiers changes only the maximum, so the health is filled up after it.
    _stats->SetHealth(_stats->MaxHealth());
}

void StatUpgrades::AddNewStatUpgrade(const Ref<StatUpgrade>& upgrade) {
    DataManager& data = *DataManager::Instance();
    // Asked before the new copy is recorded, since that copy would itself count as owned.
    const bool wasOwned = AnyRaises(data.GetOwnedStatUpgrades(), upgrade->attribute);
    data.AddStatUpgrade(upgrade->Name());
    // Owned before but without an active copy means switched off: the new copy is recorded but not
    // applied. The first copy of an attribute gets past this and is activated.
    if (wasOwned && !AnyRaises(data.GetStatUpgrades(), upgrade->attribute))
        return;

    data.ActivateStatUpgrade(upgrade->Name());
    _upgrades.push_back(upgrade);
    SumTotalUpgrades();
    ApplyModifiers();
}

void StatUpgrades::SumTotalUpgrades() {
    // Starts again from zero, so a repeated call does not count an upgrade twice.
    StatModifiers = {{Health, 0}, {Defense, 0}, {Damage, 0}, {MoveSpeed, 0}, {AttackSpeed, 0}};
    for (const Ref<StatUpgrade>& upgrade : _upgrades) {
        if (upgrade)
            StatModifiers[upgrade->attribute] += upgrade->percent;
    }
}

void StatUpgrades::ApplyModifiers() {
    // The stats come from the definition, not from their current values, so repeated calls do not
    // compound: 100 health with upgrades of 10 and 15 percent gives 125 each time.
    _stats->SetMaxHealth(RaisedBy(BaseStats->health, StatModifiers[Health]));
    _stats->SetDamage(RaisedBy(BaseStats->damage, StatModifiers[Damage]));
    _stats->SetMoveSpeed(RaisedBy(BaseStats->moveSpeed, StatModifiers[MoveSpeed]));
    // The player starts without any defense: the definition's is what upgrades worth 100 percent would give.
    _stats->SetDefense(PercentOf(BaseStats->defense, StatModifiers[Defense]));
    _stats->SetAttackSpeed(RaisedBy(BaseStats->attackSpeed, StatModifiers[AttackSpeed]));
    // Comes last, since it passes on the attack speed set just above.
    UpgradeAttackSpeed();
}

void StatUpgrades::UpgradeAttackSpeed() {
    const Ref<Animator> animator = GetComponentInChildren<Animator>();
    if (!animator)
        Log::Warning("animator component not found");
    else if (!animator->HasParameter(attackSpeedParameter))
        Log::Warning("no parameter '{}' found on animator {}", attackSpeedParameter, animator->Owner().Name());
    else
        animator->SetFloat(attackSpeedParameter, _stats->AttackSpeed());
}

}
