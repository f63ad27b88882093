#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class CompositeCollider2D;
}

namespace Brindlecove {

/// Makes the tilemap on its object cast shadows, through one child for each outline of its composite collider.
class ShadowCaster2DTileMap : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Replaces all of the object's children.
    void Generate();
    void DestroyAllChildren();

    bool selfShadows = true;
    Engine::Ref<Engine::CompositeCollider2D> tilemapCollider;

protected:
    void OnCreated() override;
};

}
