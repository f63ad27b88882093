#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {
class EntityStats;
}

namespace Brindlecove::Behaviors {

/// Splits an enemy into two smaller ones each time its health falls below a shrinking threshold.
class SplitOnDamageBehavior : public Engine::Component {
public:
    /// What each split multiplies by.
    struct StatModifiers {
        void Describe(Engine::Fields& fields);

        float Scale = 0.75f;
        float Damage = 1;
        float Defense = 1;
        float AttackSpeed = 1;
        float MoveSpeed = 1;
    };

    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<EntityStats>& Stats() const { return _stats; }
    /// The share of the full health below which the first split comes; the second comes below half of that, the third
    /// below a third.
    float HealthSplitThreshold() const { return _healthSplitThreshold; }
    int MaxSplits() const { return _maxSplits; }
    const StatModifiers& SplitStatChanges() const { return _statModifiers; }
    /// The splits so far in this line of copies.
    int SplitNumber() const { return splitNumber; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnHealthChanged(int health);
    void Split();
    void OnCopyInitialized();
    void ApplySplitStats();

    Engine::Ref<EntityStats> _stats;
    float _healthSplitThreshold = 0.5f;
    int _maxSplits = 0;
    StatModifiers _statModifiers;
    int splitNumber = 0;
};

}
