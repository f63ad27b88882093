#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

#include <vector>

namespace Brindlecove::Achievements {
class AchievementVariable;
}

namespace Brindlecove::Engine {
class Sprite;
class Template;
}

namespace Brindlecove {

class LevelDef;
class MinigameDef;
class RewardDef;

/// Something that an inventory can hold.
class ItemDef : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    std::string id;
    std::string displayName;
    std::string description;
    int maxStackSize = 0;
    Engine::Ref<Engine::Sprite> icon;
    /// The object that stands for it when it is placed or dropped in the world.
    Engine::Ref<Engine::Template> instanceTemplate;

protected:
    ItemDef() = default;
};

/// An item that quests give and take.
class ResourceItemDef : public ItemDef {};

enum class DeployableInteractionType { None, Inspection, Minigame };

/// A prop that the player places in a sandbox area.
class DeployableItemDef : public ItemDef {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Vec3i gridSize{0};
    Engine::Ref<MinigameDef> minigameDef;
    Engine::Ref<Engine::Template> minigameConfig;
    std::string voiceOver;
    std::string longDescription;
    DeployableInteractionType interactionType = DeployableInteractionType::None;
};

/// A collectable that is found in pieces, with a picture and a text for each number of pieces held.
class CollectableItemDef : public ItemDef {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    const std::vector<Engine::Ref<Engine::Sprite>>& Sprites() const { return _sprites; }
    const std::vector<std::string>& Descriptions() const { return _descriptions; }
    Engine::Ref<RewardDef> Reward() const { return _reward; }

private:
    std::vector<Engine::Ref<Engine::Sprite>> _sprites;
    std::vector<std::string> _descriptions;
    Engine::Ref<RewardDef> _reward;
};

/// The collectable card of a level.
class CollectableCardDef : public ItemDef {
public:
    void Describe(Engine::Fields& fields) override;

    /// Counts the card as found.
    void ApplyAchievements() const;

    Engine::Ref<Engine::Sprite> Front() const { return _front; }
    Engine::Ref<Engine::Sprite> Back() const { return _back; }
    const std::string& Text() const { return _text; }
    Engine::Ref<LevelDef> Level() const { return _level; }
    Engine::Ref<Achievements::AchievementVariable> AllCardsVariable() const { return _allCardsVariable; }
    Engine::Ref<Achievements::AchievementVariable> SpecificCardVariable() const { return _specificCardVariable; }

private:
    Engine::Ref<Engine::Sprite> _front;
    Engine::Ref<Engine::Sprite> _back;
    std::string _text;
    Engine::Ref<LevelDef> _level;
    Engine::Ref<Achievements::AchievementVariable> _allCardsVariable;
    Engine::Ref<Achievements::AchievementVariable> _specificCardVariable;
};

}
