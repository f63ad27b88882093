#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class SpriteRenderer;
}

namespace Brindlecove {

/// A pulsing place on the astrolabe that waits for a star.
class AstrolabeGoal : public Engine::Component {
public:
    /// The tag by which stars know a goal.
    static constexpr std::string_view tag = "Obstacles";

    void Validate(Engine::Validator& validator) const override;

    bool isMatched = false;

protected:
    void OnBegin() override;

private:
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
};

}
