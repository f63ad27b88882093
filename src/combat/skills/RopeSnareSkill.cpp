/*
 * Carries out two uses of the rope, a swing to a fixed landing and a lure that ties up the current
 * target. `IsUseable` decides which one applies and leaves the choice in `ropeSnare` and
 * `ropeLure`, which `SkillEffect` reads, so it has to be asked before the skill runs. The swing is
 * driven by a tween on the player's object, and the lure by an animation event that raises
 * `animTrigger`.
 */
#include "combat/skills/RopeSnareSkill.h"

#include "characters/animation/Tween2D.h"
#include "characters/entities/Character.h"
#include "characters/states/AnimationEventBroadcaster.h"
#include "characters/states/CharacterStateResolver.h"
#include "combat/damage/Targeting.h"
#include "combat/skills/RopeLureTie.h"
#include "combat/skills/RopeSnareSpot.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "foundation/audio/AudioManager.h"
#include "world/effects/FXManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr float swingSeconds = 0.6f;
constexpr Vec3 tieOffset{0, 1, 0};

// Only the sign of the x scale changes, so the object keeps its size. At x 4 with a scale of 1.5,
// a point at x 1 gives -1.5; a point at the same x also turns it to the negative side.
void FaceTowards(SceneObject& object, Vec2 point) {
    Vec3 scale = object.LocalScale();
    scale.x = object.Position().x < point.x ? std::abs(scale.x) : -std::abs(scale.x);
    object.SetLocalScale(scale);
}

}

bool RopeSnareSkill::IsUseable() {
    const CharacterStateResolver& states = *character->stateResolver;
    ropeSnare = states.IsStateAllowed(CharacterStateIds::ropeSnareSwing) &&
                character->HasContext(ContextTags::ropeSnareSwingReady);
    // The swing goes first: the lure is considered only where no swing is possible. Away from a
    // spot, a player with the lure gets `ropeLure` set even without a target, but the skill is
    // then still not useable.
    ropeLure = !ropeSnare && hasRopeLure;
    return ropeSnare || (ropeLure && character->HasContext(ContextTags::hasCharacterTarget) &&
                         states.IsStateAllowed(CharacterStateIds::ropeSnareUse));
}

void RopeSnareSkill::OnAnimationEvent(const std::string& tag) {
    if (tag == "ropelure")
        animTrigger = true;
}

bool RopeSnareSkill::IsSwinging() const {
    return movementTween->IsTweening();
}

Vec2 RopeSnareSkill::Landing() const {
    return movementTween->TargetPosition;
}

void RopeSnareSkill::OnInitialized() {
    animationEventBroadcaster = character->animationEventBroadcaster;
    animationEventBroadcaster->onAnimationEvent.Add(this, &RopeSnareSkill::OnAnimationEvent);
    _collider = GetComponent<Collider2D>();
    AddMovementTween();
    hand = character->actionOrigin;

    // The templates are static, so the first skill to be initialised loads them for all later
    // ones.
    if (!ropesnareTemplate)
        ropesnareTemplate = Resources::Load<Template>("Templates/Skills/RopeSprite");
    if (!ropelureTemplate)
        ropelureTemplate = Resources::Load<Template>("Templates/Skills/RopeLure");
    // One rope is made up front and then shown and hidden, rather than created for each swing.
    rope = Instantiate(ropesnareTemplate, Vec3(0));
    rope->SetActive(false);
}

void RopeSnareSkill::AddMovementTween() {
    auto tween = std::make_unique<Tween2D>();
    // The tween must wait for `Swing` to give it a target and start it.
    tween->ActiveOnStart = false;
    tween->Target = Tween2D::TargetType::Position;
    tween->EasingFunction = Tween2D::EasingFunctionType::SinusoidalInOut;
    tween->TweenDuration = swingSeconds;
    // The pointer is taken before the move, which leaves `tween` empty.
    movementTween = tween.get();
    Owner().AddComponent(std::move(tween));
}

Routine RopeSnareSkill::SkillEffect() {
    if (ropeSnare)
        co_await Swing();
    else if (ropeLure)
        co_await Lure();
    else
        co_await NextFrame();
}

Routine RopeSnareSkill::Swing() {
    // Read now: the flight may pass through another spot.
    const Vec3 hook = ropeSnareSpot->attachHookPosition->Position();
    const Vec2 landing = ropeSnareSpot->swingEndPosition->Position2D();

    AudioManager::Instance()->Play("sfx-combat-ropesnare");
    FXManager::Instance()->CreateEffect("fxp_ropespark", hook);
    rope->SetActive(true);
    FaceTowards(Owner(), landing);
    character->stateResolver->AddState(CharacterStateIds::ropeSnareSwing);
    _collider->SetEnabled(false);
    // `Landing` reads this same field, so it keeps giving the last swing's end after the flight.
    movementTween->TargetPosition = landing;
    movementTween->StartTween(Tween2D::TweenDirection::Normal, Tween2D::TweenFrom::Current, 0);

    while (IsSwinging()) {
        // The hook stays put while the hand flies along, so the rope is laid anew each frame.
        StretchRopeTo(hook);
        co_await NextFrame();
    }

    rope->SetActive(false);
    _collider->SetEnabled(true);
    character->stateResolver->RemoveState(CharacterStateIds::ropeSnareSwing);
}

void RopeSnareSkill::StretchRopeTo(Vec2 hook) const {
    const Vec2 span = hook - hand->Position2D();
    rope->SetPosition(hand->Position());
    rope->SetAngle(AngleOf(span));
    // The rope is one unit long, so its x scale is the distance itself. A hand at (1, 1) and a
    // hook at (4, 5) give a span of (3, 4) and a scale of 5.
    rope->SetLocalScale(Vec3(glm::length(span), 1, 1));
}

Routine RopeSnareSkill::Lure() {
    AudioManager::Instance()->Play("sfx-combat-ropelure");
    animTrigger = false;
    character->stateResolver->AddState(CharacterStateIds::ropeSnareUse);

    while (!animTrigger && character->stateResolver->HasState(CharacterStateIds::ropeSnareUse))
        co_await NextFrame();
    // The flag is still down if the state was lost before the event, and then nobody is tied up.
    if (!std::exchange(animTrigger, false))
        co_return;

    // The target is read now and not at the start, since targeting may have changed during the
    // animation. There may be none left, or one that is not a `Character`.
    if (const Ref<Character> target = character->targeting->target.As<Character>())
        TieUp(*target);
    co_await NextFrame();
}

void RopeSnareSkill::TieUp(Character& target) const {
    const Vec3 position = target.Owner().Position();
    FXManager::Instance()->CreateEffect("fxp_ropespark", position);
    // The stun must come before the tie, which destroys itself as soon as it finds its target
    // without this state.
    target.stateResolver->AddState(CharacterStateIds::stunRope);

    const Ref<SceneObject> tie = Instantiate(ropelureTemplate, position + tieOffset);
    // The tie's `OnBegin` measures this target and gives up without one.
    tie->GetComponent<RopeLureTie>()->target = target;
    tie->SetParent(target.animator->Owner(), Keep::WorldTransform);
}

}
