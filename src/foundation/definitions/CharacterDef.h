#pragma once

#include "combat/ai/AIProperties.h"
#include "engine/content/Asset.h"

#include <string_view>
#include <vector>

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

class CharacterMapDef;

/// The base stats of something that can be damaged.
class EntityDef : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    int health = 100;
    int damage = 10;
    int defense = 50;
    float attackSpeed = 1;
    /// World units a second.
    float moveSpeed = 8;
};

/// A kind of character: the player, a companion, a villager or an enemy.
class CharacterDef : public EntityDef {
public:
    void Describe(Engine::Fields& fields) override;

    /// The downloaded rig called `rigName`; failing that, with an error in the log, `rigTemplate`.
    Engine::Ref<Engine::Template> GetRigTemplate() const;

    /// The `id` that marks the player's definition.
    static constexpr std::string_view playerId = "player";

    std::string id;
    std::string displayName;
    Engine::Ref<Engine::Template> instanceTemplate;
    Engine::Ref<Engine::Template> rigTemplate;
    std::string rigName;
    /// 0 leaves the scale to the entity manager.
    float rigScale = 0.3f;
    /// Health regained every `regenCooldown` seconds.
    int healthRegen = 0;
    float regenCooldown = 4;
    std::string damagedGrunt;
    std::string deathGrunt;
    std::vector<Engine::Ref<CharacterMapDef>> characterMaps;
    Engine::Ref<Engine::Template> attackTemplate;
    AIProperties aiProperties;
};

}
