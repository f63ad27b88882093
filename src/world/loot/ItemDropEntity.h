#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Collider2D;
class SpriteRenderer;
}

namespace Brindlecove {

class ItemDrop;

/// Loot that flies out of whatever dropped it and lies on the ground until the player touches it: with the feet, or,
/// once it lies still, anywhere on the picture of their body, as a drop drawn over the player's head is taken too.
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
    /// Where the launch throws it, or where it was made when it was not launched.
    Engine::Vec2 LandingSpot() const { return landingSpot; }
    const Engine::Ref<ItemDrop>& ItemData() const { return itemData; }
    void SetItemData(const Engine::Ref<ItemDrop>& value) { itemData = value; }
    const Engine::Ref<Engine::SpriteRenderer>& GetSpriteRenderer() const { return _spriteRenderer; }

    /// Raised once the drop has given what it carries.
    Engine::Event<Engine::Ref<ItemDropEntity>> onPickedUp;

protected:
    void OnCreated() override;
    /// Chooses the picture.
    void OnBegin() override;
    /// After the drop has moved, so that it is judged where it is drawn.
    void OnLateFrame() override;

private:
    bool settled = true;
    Engine::Vec2 landingSpot{0};
    Engine::Ref<ItemDrop> itemData;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    /// The trigger that the player's feet walk into.
    Engine::Ref<Engine::Collider2D> area;
};

}
