#pragma once

#include "services/store/GameProduct.h"

namespace Brindlecove {

class CharacterMapDef;
class DeployableItemDef;
struct SerializablePlayerData;

/// Several products for one price. It is no longer offered once all of them have been bought singly.
class CollectionProduct : public GameProduct {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    void Redeem() override;
    bool IsAvailable() const override;

    std::vector<Engine::Ref<GameProduct>> productsToUnlock;
};

/// Looks for the wardrobe and props for the sandbox. Nothing that the player has already is given twice.
class ItemPackProduct : public GameProduct {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    void Redeem() override;

    std::vector<Engine::Ref<CharacterMapDef>> unlockCharacterMaps;
    std::vector<Engine::Ref<DeployableItemDef>> unlockDeployableItems;

private:
    void GiveItems(SerializablePlayerData& data) const;
    static bool IsHeld(const SerializablePlayerData& data, const Engine::Ref<DeployableItemDef>& item);
};

/// Switches the video ads off. It is offered only where there are any.
class RemoveAdsProduct : public GameProduct {
public:
    void Redeem() override;
    bool IsAvailable() const override;
    void Restore() override;
};

}
