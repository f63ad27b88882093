#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Sprite;
class SpriteRenderer;
}

namespace Brindlecove {

/// A piece of debris inside an effect: thrown at each start, it falls for a while and vanishes.
class Gib : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Throws the piece again.
    void Init();

    std::vector<Engine::Ref<Engine::Sprite>> sprites;
    float duration = 1;
    float durationRandom = 1;
    Engine::Vec2 velocity{0};
    float gravity = 1;
    float randomGravity = 0;
    Engine::Vec2 randomStartPos{0};
    /// The range of the velocity at a throw.
    float minX = -1;
    float maxX = 1;
    float minY = -1;
    float maxY = 1;

protected:
    void OnCreated() override;
    void OnBegin() override { Init(); }
    void OnFrame() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _sprRenderer;
    float throwGravity = 0;
    float cooldown = 0;
    bool gibActive = true;
};

}
