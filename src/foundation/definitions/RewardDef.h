/*
 * Describes a reward as a type plus one reference for each kind of grant. Callers can read the
 * parts through the getters, for instance to display them, or call Redeem to hand the reward over.
 */
#pragma once

#include "engine/content/Asset.h"

namespace Brindlecove::Engine {
class Sprite;
}

namespace Brindlecove {

class CharacterMapDef;
class SkillDef;
class StatUpgrade;

/// What a completed collectable grants.
class RewardDef : public Engine::Asset {
public:
    enum class Types { StatUpgrade, Cosmetic, Skill };

    void Describe(Engine::Fields& fields) override;

    /// Grants the upgrade, outfit map or skill that goes with the type.
    void Redeem() const;

    Types Type() const { return _type; }
    Engine::Ref<Engine::Sprite> GetSprite() const { return _sprite; }
    const std::string& Description() const { return _description; }
    Engine::Ref<StatUpgrade> GetStatUpgrade() const { return _statUpgrade; }
    Engine::Ref<CharacterMapDef> CharacterMap() const { return _characterMap; }
    Engine::Ref<SkillDef> GetSkill() const { return _skill; }

private:
    Types _type = Types::StatUpgrade;
    Engine::Ref<Engine::Sprite> _sprite;
    std::string _description;
    // Redeem reads only the one of these three that matches _type, and does nothing when that one
    // is null.
    Engine::Ref<StatUpgrade> _statUpgrade;
    Engine::Ref<CharacterMapDef> _characterMap;
    Engine::Ref<SkillDef> _skill;
};

}
