#pragma once

#include "combat/boss/BossAttack.h"

namespace Brindlecove {

/// The arm takes aim at the player, leaves the body and flies, fist first, until it meets the player or an obstacle.
/// The fist is at the lower end of the arm's picture.
class BossPunchAttack : public BossAttack {
public:
    void Describe(Engine::Fields& fields) override;

    void PerformAttack() override;
    void CancelAttack() override;

    /// Where the fist points.
    Engine::Vec2 FlightDirection() const;

    /// The arm flies this far in as many frames as a second has fixed steps.
    float punchSpeed = 8;

protected:
    void OnBegin() override;
    void OnFrame() override;
    Engine::Routine AnimateTelegraph() override;
    Engine::Routine AnimateAttack() override;
    Engine::Routine AnimateRecovery() override;

private:
    void StrikeAhead();

    bool isTrackingPlayer = false;
    Engine::Ref<Engine::SceneObject> playerTarget;
    /// Nothing reads it.
    Engine::Ref<Engine::SceneObject> armSpriteTransform;
    Engine::Ref<Engine::Collider2D> spriteCollider;
    /// What the flying arm returns to.
    Engine::Ref<Engine::SceneObject> originalParent;
};

}
