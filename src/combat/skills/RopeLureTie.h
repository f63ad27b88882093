#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Brindlecove::Achievements {
class AchievementVariable;
}

namespace Brindlecove::Engine {
class Renderer;
}

namespace Brindlecove {

class Character;
class CharacterStateResolver;

/// The coil around a character that the rope lure has caught. It starts wide, draws tight to the character's width by
/// the `Tween2D` beside it, and goes when the stun ends.
class RopeLureTie : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<Achievements::AchievementVariable>& AchievementVariable() const { return _achievementVariable; }

    Engine::Ref<Character> target;
    Engine::Ref<CharacterStateResolver> stateResolver;
    /// Around the target's `renderers`, as they stood when it was caught.
    Engine::Rect bounds;
    std::vector<Engine::Ref<Engine::Renderer>> renderers;

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    void MeasureTarget();

    Engine::Ref<Achievements::AchievementVariable> _achievementVariable;
};

}
