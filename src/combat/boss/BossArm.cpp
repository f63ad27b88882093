/*
 * Runs the life cycle of one boss arm: it offers its ready attacks to the body, drops off when it
 * dies and comes back when the body revives it. DeathEffect ends the attacks, marks the arm
 * destroyed and raises onArmDestroyed, from which the body picks its own next state; Revive takes
 * the arm back to Alive. The pose and parent stored in OnCreated are what the return aims at. Fall
 * and return share one sequence, so that a new one replaces whichever still plays.
 */
#include "combat/boss/BossArm.h"

#include "characters/entities/EntityStats.h"
#include "combat/boss/BossAttack.h"
#include "combat/boss/BossBody.h"
#include "combat/damage/HitEffects.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManager.h"
#include "ui/hud/LifeBar.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// The steps of the fall and of the return.
constexpr float moveSeconds = 0.2f;
constexpr float turnSeconds = 0.1f;
constexpr float tintSeconds = 0.2f;

}

void BossArm::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields("lifeBar", lifeBar);
    fields("destroyedColor", destroyedColor);
    fields("destroyedFX", destroyedFX, "effect");
}

void BossArm::Validate(Validator& validator) const {
    validator.Require(Stats() && GetComponentInChildren<SpriteRenderer>(), "an arm needs stats and a SpriteRenderer");
    // An arm's own template cannot name what lies outside it; the boss's does.
    validator.Require(lifeBar || !GetComponentInParent<BossBody>(), "an arm needs a lifeBar");
}

void BossArm::OnCreated() {
    originalPosition = Owner().LocalPosition();
    originalParent = Owner().Parent();
    originalRotation = Owner().LocalRotation();
    // The body begins first, and revives its arms as it does.
    sprite = GetComponentInChildren<SpriteRenderer>();
}

void BossArm::OnBegin() {
    // Looked up while the arm still hangs on the body, since a fallen arm has no parent to search.
    body = GetComponentInParent<BossBody>();
    attacks = Owner().GetComponents<BossAttack>();
    lifeBar->SetTrackedStats(Stats());
}

void BossArm::MakeVulnerable() {
    isTargetable = true;
    invulnerable = false;
}

void BossArm::MakeInvulnerable() {
    isTargetable = false;
    invulnerable = true;
}

void BossArm::CancelAttacks() {
    for (const Ref<BossAttack>& attack : attacks)
        attack->CancelAttack();
}

std::vector<Ref<BossAttack>> BossArm::GetAvailableAttacks() const {
    std::vector<Ref<BossAttack>> available = attacks;
    // Works on a copy, so attacks on cooldown stay in the arm's own list.
    std::erase_if(available, [](const Ref<BossAttack>& attack) { return !attack->IsAttackAvailable(); });
    return available;
}

void BossArm::Revive() {
    Stats()->Heal(Stats()->MaxHealth());
    MakeVulnerable();
    destroyed = false;
    AnimateRevive();
    state = BossArmState::Alive;
}

void BossArm::DeathEffect() {
    // Cancelling leaves the arm's state alone, so Destroyed is set afterwards. It must be set
    // before the event is raised, because the body's handler reads the state of both arms.
    CancelAttacks();
    state = BossArmState::Destroyed;
    MakeInvulnerable();
    onArmDestroyed.Raise(this);
    AnimateDeath();
}

void BossArm::AnimateDeath() {
    constexpr int blasts = 3;
    constexpr float scatter = 1;
    // Mirrors the fall: the left arm hops 0.1 to the left and turns by -90 degrees, the other one
    // 0.1 to the right and by 90.
    const float side = body->leftArm == this ? -1 : 1;
    const Vec2 hop{0.1f * side, 0.4f};

    // Off the body, the arm no longer follows its drift; that is why the tweens below use world
    // positions.
    Owner().SetParent(nullptr);
    AudioManager::Instance()->Play("sfx-boss-explosion");
    PlayBlast(destroyedFX, Owner().Position(), blasts, scatter);
    StartAnimation()
        .Append(Tweens::Move(Owner(), Vec3(Owner().Position2D() + hop, 0), moveSeconds))
        .Append(Tweens::Rotate(Owner(), Vec3(0, 0, 90 * side), turnSeconds))
        .Append(Tweens::Tint(*sprite, destroyedColor, tintSeconds))
        .AppendCallback([this] { SetSorting("Ground", 1); });
}

void BossArm::AnimateRevive() {
    // The parent comes first, because the stored position and rotation are local to it.
    Owner().SetParent(originalParent);
    StartAnimation()
        .Append(Tweens::Tint(*sprite, Color::White(), tintSeconds))
        .Append(Tweens::LocalRotate(Owner(), originalRotation, turnSeconds))
        .AppendCallback([this] { SetSorting("Default", 0); })
        .Append(Tweens::LocalMove(Owner(), originalPosition, moveSeconds));
}

Sequence BossArm::StartAnimation() {
    animation.Kill();
    animation = Sequence(*this);
    return animation;
}

void BossArm::SetSorting(std::string_view layer, int order) {
    sprite->sortingLayer = SortingLayer::Named(layer);
    sprite->sortingOrder = order;
}

}
