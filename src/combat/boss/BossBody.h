#pragma once

#include "characters/entities/Entity.h"
#include "engine/animation/Tween.h"
#include "engine/core/Color.h"

namespace Brindlecove::Engine {
class Sprite;
class SpriteRenderer;
}

namespace Brindlecove {

class BossArm;
class FXSpawner;
class LifeBar;

enum class BossState { BothArmsActive, LeftArmDestroyed, RightArmDestroyed, BothArmsDestroyed, Dead };

/// The boss's floating body. It drifts about the arena and has its two arms attack, and can be hurt only for a while
/// after both have been destroyed; then they come back. Its parent object, which it owns, gives it the floating motion.
class BossBody : public Entity {
public:
    /// The checkpoints that the body has passed since the game was launched: each new try starts it that much lower.
    static inline int persistentHealthCheckpoint = 0;

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void MakeVulnerable();
    void MakeInvulnerable();
    /// Ends both arms' attacks and the drift.
    void CancelAnimations();
    void ChangeState(BossState newState);

    /// Health points to a checkpoint.
    int damageCheckpointInterval = 25;
    /// Seconds between two choices of attacks, counted while no arm attacks.
    float actionCooldownDuration = 3;
    float vulnerabilityDuration = 10;
    float movementSpeed = 3;
    /// The pause before each drift.
    float movementInterval = 1;
    // The cells along each edge of the grid into which the body never drifts.
    int arenaMarginTilesLeft = 1;
    int arenaMarginTilesRight = 1;
    int arenaMarginTilesTop = 2;
    int arenaMarginTilesBottom = 3;
    Engine::Color vulnerabilityColor;
    /// The label of the marker over which the body dies.
    std::string defeatPositionMarker;
    BossState state = BossState::BothArmsActive;
    Engine::Ref<BossArm> leftArm;
    Engine::Ref<BossArm> rightArm;
    Engine::Ref<LifeBar> lifeBar;
    /// Holds the bars of the body and both arms.
    Engine::Ref<Engine::SceneObject> lifeBars;
    Engine::Ref<Engine::SceneObject> shadow;
    Engine::Ref<FXSpawner> vulnerabilityFXSpawner;
    Engine::Ref<FXSpawner> defeatFXSpawner;
    /// What is left at the end of the death show.
    Engine::Ref<Engine::Sprite> emptySprite;
    /// Raised as the death show starts.
    Engine::Event<> onBossDestroyed;

protected:
    void OnActivated() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnDeactivated() override;
    void OnRemoved() override;
    void DeathEffect() override;

private:
    void TakeCheckpointDamage();
    void OnDamaged();
    void OnArmDestroyed();
    void PickMovementStep();
    void FrameTheFight() const;
    void PerformAction();

    // In BossBodyAnimations.cpp.
    void AnimateVulnerable();
    void AnimateRecover();
    void AnimateDeath();
    void PlayDeathTimeline(Engine::Vec3 restingPlace);
    void Explode();
    static void StopVulnerableSound();
    Engine::Vec2 DefeatPosition() const;

    Engine::Tween movementTween;
    float timeSpentVulnerable = 0;
    float actionCooldown = 0;
    Engine::Ref<Engine::SpriteRenderer> sprite;
    Engine::Tween floatTween;
};

}
