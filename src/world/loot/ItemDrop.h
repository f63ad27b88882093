#pragma once

#include "engine/content/Asset.h"

#include <string>
#include <vector>

namespace Brindlecove::Engine {
class Sprite;
class Template;
}

namespace Brindlecove {

class CollectableCardDef;
class CollectableItemDef;
class StatUpgrade;

/// A kind of loot: what it looks and sounds like, and the object that carries it into the world.
class ItemDrop : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// For logs.
    const std::string& GetName() const { return _name; }
    Engine::Ref<Engine::Sprite> GetSprite() const { return _sprite; }
    Engine::Ref<Engine::Template> GetTemplate() const { return _template; }
    const std::string& PickupSFX() const { return _pickupSFX; }

private:
    std::string _name;
    Engine::Ref<Engine::Sprite> _sprite;
    Engine::Ref<Engine::Template> _template;
    std::string _pickupSFX;
};

class CurrencyDrop : public ItemDrop {
public:
    void Describe(Engine::Fields& fields) override;

    int Value() const { return _value; }

private:
    int _value = 0;
};

/// The card of whichever level it is dropped in.
class CardDrop : public ItemDrop {
public:
    void Describe(Engine::Fields& fields) override;

    const std::vector<Engine::Ref<CollectableCardDef>>& ItemDefs() const { return _itemDefs; }

private:
    std::vector<Engine::Ref<CollectableCardDef>> _itemDefs;
};

/// The next piece of a collectable.
class CollectableDrop : public ItemDrop {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Ref<CollectableItemDef> GetItemDef() const { return _itemDef; }
    const std::vector<Engine::Ref<Engine::Sprite>>& Sprites() const { return _sprites; }

    /// The collectable's stack in the player's inventory; 0 when no slot holds it.
    int HeldStack() const;
    /// The picture that goes with that stack, or none.
    Engine::Ref<Engine::Sprite> HeldSprite() const;

private:
    Engine::Ref<CollectableItemDef> _itemDef;
    std::vector<Engine::Ref<Engine::Sprite>> _sprites;
};

class StatUpgradeDrop : public ItemDrop {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Ref<StatUpgrade> GetItemDef() const { return _itemDef; }
    /// As the popup spells it.
    const std::string& Attribute() const { return _attribute; }

private:
    Engine::Ref<StatUpgrade> _itemDef;
    std::string _attribute;
};

}
