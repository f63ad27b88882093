#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

class BossArm;
class DamageTrigger;

enum class BossAttackState { Telegraph, Attack, Recovery, Finished };

/// An attack of a boss arm, run as three steps: telegraph, attack and recovery. Each step of a subclass ends by
/// awaiting the same step of this class, which leads on to the next. The arm counts as attacking until the recovery is
/// over.
class BossAttack : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    virtual void PerformAttack();
    virtual bool IsAttackAvailable() const;
    /// Stops the attack where it stands, and leaves the arm's state to the caller.
    virtual void CancelAttack();

    BossAttackState State() const { return state; }
    /// From the start of the telegraph to the end of the recovery.
    bool IsRunning() const { return currentCoroutine.IsRunning(); }

    int damageAmount = 10;
    float telegraphDuration = 0;
    /// Seconds of the movement back to the body.
    float recoveryDuration = 1;
    /// Counted from the start of the attack.
    float cooldownDuration = 1;
    /// The body runs such an attack alone.
    bool requireBothArms = false;
    /// Authored, but no attack uses it.
    Engine::Ref<Engine::Template> attackTemplate;
    /// Where the arm goes to wind up.
    Engine::Ref<Engine::SceneObject> telegraphPoint;

protected:
    BossAttack() = default;

    // An override of any of these calls this class's as well.
    void OnBegin() override;
    void OnFrame() override;
    virtual Engine::Routine AnimateTelegraph();
    virtual Engine::Routine AnimateAttack();
    virtual Engine::Routine AnimateRecovery();

    /// Marks the arm as attacking and runs the steps.
    void StartSteps();
    /// Starts the tween sequence of a step, which enters the state `next` when it completes.
    Engine::Sequence StartSequence(BossAttackState next);
    Engine::Wait UntilState(BossAttackState awaited);
    /// Adds the wind-up: to the telegraph point, and a turn by `angle` in the direction in which the arm leans at rest.
    void AppendRaise(const Engine::Sequence& sequence, float angle) const;
    /// Moves and then turns the arm back to its place on the body, in `recoveryDuration` all told.
    Engine::Routine ReturnToRest(float turnSeconds);

    // The seconds of the wind-up's steps.
    static constexpr float raiseSeconds = 0.15f;
    static constexpr float beatSeconds = 0.1f;
    /// How long the arm stays where the attack left it.
    static constexpr float lingerSeconds = 1;

    Engine::Ref<BossArm> arm;
    BossAttackState state = BossAttackState::Telegraph;
    /// May be none. No attack arms it.
    Engine::Ref<DamageTrigger> damageTrigger;
    float cooldownTimer = 0;
    // The arm's place on the body, taken before the first frame: each attack brings the arm back to it.
    Engine::Vec3 originalPosition{0};
    Engine::Quat originalRotation{1, 0, 0, 0};

private:
    Engine::Sequence animationSequence;
    Engine::RoutineHandle currentCoroutine;
};

}
