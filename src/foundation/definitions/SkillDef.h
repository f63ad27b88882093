#pragma once

#include "engine/content/Asset.h"

namespace Brindlecove::Engine {
class Sprite;
}

namespace Brindlecove {

enum class SkillType { Active, Passive, Modifier, Toggle };

/// A skill that the player can unlock. Its `id` equals its asset name.
class SkillDef : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    std::string id;
    std::string displayName;
    std::string description;
    Engine::Ref<Engine::Sprite> icon;
    /// Shown while a toggled skill is on.
    Engine::Ref<Engine::Sprite> iconActive;
    /// The class of the component that the character gets for it.
    std::string skillBehaviourName;
    float useCooldown = 0;
    SkillType skillType = SkillType::Active;
};

}
