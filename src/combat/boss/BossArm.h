#pragma once

#include "characters/entities/Entity.h"
#include "engine/animation/Tween.h"
#include "engine/core/Color.h"

#include <vector>

namespace Brindlecove::Engine {
class SpriteRenderer;
}

namespace Brindlecove {

class BossAttack;
class BossBody;
class LifeBar;

enum class BossArmState { Alive, Destroyed, Attacking };

/// One of the boss's arms, which carries its attacks. Destroyed, it drops to the floor until the body revives it.
class BossArm : public Entity {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void MakeVulnerable();
    void MakeInvulnerable();
    void CancelAttacks();
    void Revive();
    /// In the order of the components.
    std::vector<Engine::Ref<BossAttack>> GetAvailableAttacks() const;

    BossArmState state = BossArmState::Alive;
    Engine::Ref<BossBody> body;
    Engine::Ref<LifeBar> lifeBar;
    Engine::Color destroyedColor;
    std::string destroyedFX;
    std::vector<Engine::Ref<BossAttack>> attacks;
    Engine::Event<Engine::Ref<BossArm>> onArmDestroyed;

    // Where the arm rests on the body, and where every attack brings it back to.
    Engine::Vec3 originalPosition{0};
    Engine::Ref<Engine::SceneObject> originalParent;
    Engine::Quat originalRotation{1, 0, 0, 0};

protected:
    void OnCreated() override;
    void OnBegin() override;
    void DeathEffect() override;

private:
    void AnimateDeath();
    void AnimateRevive();
    /// Replaces the fall or the return that may still be playing.
    Engine::Sequence StartAnimation();
    void SetSorting(std::string_view layer, int order);

    Engine::Ref<Engine::SpriteRenderer> sprite;
    Engine::Sequence animation;
};

}
