#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"

namespace Brindlecove::Engine {
class Sprite;
}

namespace Brindlecove {

/// Something that the store sells for coins. What the player owns is a list of product ids in the saved game.
class GameProduct : public Engine::Asset {
public:
    enum class Categories { Bundle, Outfit };

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Grants the product and, when it is available, has it recorded. An override calls this one.
    virtual void Redeem();
    /// Whether it may be offered and redeemed: it is owned, or has a price.
    virtual bool IsAvailable() const;
    /// At the start of a game in which the product is owned: brings back what it grants outside the saved game.
    virtual void Restore() {}

    bool Owned() const;
    /// 0 while there is no store.
    int InGameCost() const;
    Categories Category() const { return _category; }

    std::string productId;
    std::string defaultDisplayName;
    std::string defaultDescription;
    /// The card's outline and its text; once the product is owned, its fill.
    Engine::Color primary;
    /// The card's text once the product is owned.
    Engine::Color secondary;
    std::string DisplayName;
    std::string Description;
    Engine::Ref<Engine::Sprite> icon;
    int coinPrice = 0;
    Engine::Event<Engine::Ref<GameProduct>> onRedeemed;

protected:
    GameProduct() = default;

    void OnCreated() override;

private:
    Categories _category = Categories::Bundle;
};

}
