#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Brindlecove::Achievements {
class AchievementVariable;
}

namespace Brindlecove {

class EntityItemDrops;
class FrameAnimation;
class ItemDrop;
class ItemDropEntity;

/// A chest that gives its loot once in a whole game: the player data remembers it by its id, and keeps what it threw
/// out until that is picked up, so that it lies there again after the region is left or the game is resumed.
class TreasureChestEntity : public Engine::Component {
public:
    /// Declares the operation `Open` too.
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void Open();

    const std::string& ID() const { return _id; }
    bool Opened() const { return opened; }

protected:
    void OnBegin() override;

private:
    /// Puts down again what it threw out before.
    void RestoreDrops();
    Engine::Ref<ItemDrop> FindItemDrop(std::string_view name) const;
    void Watch(const Engine::Ref<ItemDropEntity>& drop);
    void OnDropPickedUp(Engine::Ref<ItemDropEntity> drop);

    std::string _id;
    Engine::Ref<FrameAnimation> _animation;
    Engine::Ref<EntityItemDrops> _coinLoot;
    Engine::Ref<EntityItemDrops> _otherLoot;
    Engine::Ref<Achievements::AchievementVariable> _chestsOpenedVariable;
    Engine::Ref<Achievements::AchievementVariable> _specificChestOpenedVariable;
    bool opened = false;
};

}
