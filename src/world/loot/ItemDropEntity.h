#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class SpriteRenderer;
}

namespace Brindlecove {

class ItemDrop;

/// Loot that flies out of whatever dropped it and lies on the ground until the player touches it.
class ItemDropEntity : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Hides the drop for `delay` seconds, and then throws it to a spot nearby, short of any wall.
    void LaunchFromOrigin(float delay);
    /// An override grants what the drop carries, and then calls this one.
    virtual void PickUp();

    void OnAreaEntered(Engine::Collider2D& other) override;

    /// False from the launch to the landing.
    bool Settled() const { return settled; }
    const Engine::Ref<ItemDrop>& ItemData() const { return itemData; }
    void SetItemData(const Engine::Ref<ItemDrop>& value) { itemData = value; }
    const Engine::Ref<Engine::SpriteRenderer>& GetSpriteRenderer() const { return _spriteRenderer; }

protected:
    /// Chooses the picture.
    void OnBegin() override;

private:
    bool settled = true;
    Engine::Ref<ItemDrop> itemData;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};

}
