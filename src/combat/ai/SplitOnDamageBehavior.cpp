/*
 * Splits an enemy in two as its health falls. A health change below the current threshold shrinks
 * the enemy, resets its stats from its character definition and creates a second enemy with the
 * same split count and size. The copy takes its split stats only when its own stats report that
 * they are initialized.
 */
#include "combat/ai/SplitOnDamageBehavior.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "engine/Engine.h"
#include "foundation/definitions/CharacterDef.h"

namespace Brindlecove::Behaviors {

using namespace Engine;

namespace {

constexpr std::string_view missingStats = "missing reference to entity stats";

// Each step multiplies by the factor: 10 with factor 1.5 and 2 steps gives 15, then 22.5. The
// integer overload truncates once, after the last step, to 22.
float Compounded(float value, float factor, int times) {
    for (int step = 0; step < times; ++step)
        value += (factor - 1) * value;
    return value;
}

int Compounded(int value, float factor, int times) {
    return static_cast<int>(Compounded(static_cast<float>(value), factor, times));
}

}

void SplitOnDamageBehavior::StatModifiers::Describe(Fields& fields) {
    fields("Scale", Scale);
    fields("Damage", Damage);
    fields("Defense", Defense);
    fields("AttackSpeed", AttackSpeed);
    fields("MoveSpeed", MoveSpeed);
}

void SplitOnDamageBehavior::Describe(Fields& fields) {
    fields("_stats", _stats);
    fields("_healthSplitThreshold", _healthSplitThreshold);
    fields("_maxSplits", _maxSplits);
    fields("_statModifiers", _statModifiers);
}

void SplitOnDamageBehavior::OnActivated() {
    if (_stats)
        _stats->HealthChangedEvent.Add(this, &SplitOnDamageBehavior::OnHealthChanged);
    else
        Log::Error(missingStats);
}

void SplitOnDamageBehavior::OnDeactivated() {
    if (_stats)
        _stats->HealthChangedEvent.Remove(this, &SplitOnDamageBehavior::OnHealthChanged);
    else
        Log::Error(missingStats);
}

void SplitOnDamageBehavior::OnHealthChanged(int health) {
    // The threshold shrinks with each split. With a setting of 0.5 and 100 maximum health, the
    // first split comes below 50 and the second below 25.
    const float share = _healthSplitThreshold / static_cast<float>(splitNumber + 1);
    if (splitNumber < _maxSplits && share * static_cast<float>(_stats->MaxHealth()) > static_cast<float>(health))
        Split();
}

void SplitOnDamageBehavior::Split() {
    // Raised before the stats are set, as ApplySplitStats divides by it and the next health check
    // must use the lower threshold.
    ++splitNumber;
    Owner().SetLocalScale(Vec2(Owner().LocalScale()) * _statModifiers.Scale);
    const Ref<Character> character = GetComponent<Character>();
    if (!character)
        return Log::Error("no character script found on {}", Owner().Name());
    ApplySplitStats();

    const Ref<Character> enemy =
        EntityManager::Instance()->CreateEnemy(character->characterDef, Owner().Position2D(), false);
    if (const Ref<SplitOnDamageBehavior> copy = enemy->GetComponent<SplitOnDamageBehavior>()) {
        // The count must be in place before OnCopyInitialized runs, since the copy's stats are
        // worked out from it.
        copy->splitNumber = splitNumber;
        copy->Owner().SetLocalScale(Owner().LocalScale());
        copy->_stats->Initialized.Add(copy.Get(), &SplitOnDamageBehavior::OnCopyInitialized);
    }
}

void SplitOnDamageBehavior::OnCopyInitialized() {
    // Unsubscribes so that the split stats are applied once.
    _stats->Initialized.Remove(this, &SplitOnDamageBehavior::OnCopyInitialized);
    ApplySplitStats();
}

// Needs a splitNumber of at least 1. It starts from the definition's values, not the present ones,
// so earlier splits are not compounded twice.
void SplitOnDamageBehavior::ApplySplitStats() {
    const CharacterDef& def = *GetComponent<Character>()->characterDef;
    const float share = _healthSplitThreshold / static_cast<float>(splitNumber);
    // Rounded up, so a small positive share never becomes 0: 0.5 of 25 health gives 13.
    _stats->SetHealth(CeilToInt(share * static_cast<float>(def.health)));
    _stats->SetDamage(Compounded(def.damage, _statModifiers.Damage, splitNumber));
    _stats->SetDefense(Compounded(def.defense, _statModifiers.Defense, splitNumber));
    _stats->SetAttackSpeed(Compounded(def.attackSpeed, _statModifiers.AttackSpeed, splitNumber));
    _stats->SetMoveSpeed(Compounded(def.moveSpeed, _statModifiers.MoveSpeed, splitNumber));
}

}
