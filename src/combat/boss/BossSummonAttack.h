#pragma once

#include "combat/boss/BossAttack.h"

#include <vector>

namespace Brindlecove {

class CharacterDef;

/// Both arms rise and call enemies to the arena's "enemy-spawn" markers. Nothing of the boss can be hurt until they are
/// all defeated. Each arm carries one of these and plays its own half.
class BossSummonAttack : public BossAttack {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void PerformAttack() override;
    bool IsAttackAvailable() const override;

    int numEnemies = 5;
    std::vector<Engine::Ref<CharacterDef>> enemyDefs;

protected:
    Engine::Routine AnimateTelegraph() override;
    Engine::Routine AnimateAttack() override;
    Engine::Routine AnimateRecovery() override;

private:
    std::array<Engine::Ref<BossArm>, 2> BothArms() const;
    void SummonEnemies() const;
    void MakeArmsVulnerableAgain() const;
};

}
