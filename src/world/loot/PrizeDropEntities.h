#pragma once

#include "world/loot/ItemDropEntity.h"

namespace Brindlecove {

class CollectableCardDef;

/// A drop that is worth more than coins, and says so with rays that turn behind its picture.
class PrizeDropEntity : public ItemDropEntity {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    const Engine::Ref<Engine::SceneObject>& Background() const { return _background; }

protected:
    void OnFrame() override;

private:
    Engine::Ref<Engine::SceneObject> _background;
};

class CardDropEntity : public PrizeDropEntity {
public:
    void PickUp() override;

    /// The card of the current level, or none.
    Engine::Ref<CollectableCardDef> activeDef;

protected:
    void OnBegin() override;
};

class CollectableDropEntity : public PrizeDropEntity {
public:
    void PickUp() override;

protected:
    void OnBegin() override;
};

class StatUpgradeDropEntity : public PrizeDropEntity {
public:
    void PickUp() override;
};

}
