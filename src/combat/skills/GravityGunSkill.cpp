/*
 * Plays the gun's animation and pushes when that animation reports its "push" event. The event
 * handler merely raises `animTrigger`; the `SkillEffect` routine waits for it frame by frame and
 * then calls `Push`. One circle query around the hand serves both the props and, with the gold
 * magnet, the levers and coins. The subscription to the broadcaster follows the activation of the
 * skill, with `isListening` keeping adds and removals in pairs.
 */
#include "combat/skills/GravityGunSkill.h"

#include "characters/CharacterInputManager.h"
#include "characters/entities/Character.h"
#include "characters/states/AnimationEventBroadcaster.h"
#include "characters/states/CharacterStateResolver.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "foundation/audio/AudioManager.h"
#include "world/effects/FXManager.h"
#include "world/loot/CurrencyDropEntity.h"
#include "world/props/Lever.h"
#include "world/props/PushableProp.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr float reach = 5;
constexpr float pushSpeed = 700;
constexpr float pushDeceleration = 2000;
constexpr float pushVolume = 0.5f;

// The sign of the x scale tells which way the pusher faces. A pusher at x 3 with scale -1 and an
// object at x 1 give (1 - 3) * -1 = 2, which is in front. An object at the same x gives 0 and does
// not count.
bool IsInFrontOf(const SceneObject& object, const SceneObject& pusher) {
    return (object.Position().x - pusher.Position().x) * pusher.LocalScale().x > 0;
}

}

bool GravityGunSkill::IsUseable() {
    return character->stateResolver->IsStateAllowed(CharacterStateIds::gravityGunPush);
}

void GravityGunSkill::OnAnimationEvent(const std::string& tag) {
    if (tag == "push")
        animTrigger = true;
}

// The first activation came too early to subscribe, so it is made up for here, once the
// broadcaster is known.
void GravityGunSkill::OnInitialized() {
    Log::Info("Gravty gun initialized");
    animationEventBroadcaster = character->animationEventBroadcaster;
    ListenForPush();
    hand = character->actionOrigin;
}

void GravityGunSkill::OnActivated() {
    // Before its first activation the skill has not been initialised and knows no broadcaster yet.
    ListenForPush();
}

void GravityGunSkill::OnDeactivated() {
    Skill::OnDeactivated();
    if (isListening && animationEventBroadcaster)
        animationEventBroadcaster->onAnimationEvent.Remove(this, &GravityGunSkill::OnAnimationEvent);
    isListening = false;
}

// Both initialisation and activation lead here. Without the guard the handler could be added
// twice, while deactivation removes it once.
void GravityGunSkill::ListenForPush() {
    if (isListening || !animationEventBroadcaster)
        return;
    animationEventBroadcaster->onAnimationEvent.Add(this, &GravityGunSkill::OnAnimationEvent);
    isListening = true;
}

Routine GravityGunSkill::SkillEffect() {
    // A player who points cannot see which way the character faces, so the gun turns to where they pointed.
    if (const std::optional<Vec2> aim = CharacterInputManager::Instance()->PointerAim())
        character->FaceTowards(*aim);
    AudioManager::Instance()->Play("sfx-combat-nanoblasterfire");
    AudioManager::Instance()->Play("sfx-combat-moolamagnet");
    // An event that came after the last use ended may have left the flag up. It would end the wait
    // below at once and push before the animation gets there.
    animTrigger = false;
    character->stateResolver->AddState(CharacterStateIds::gravityGunPush);

    // Losing the state also ends the wait, so an interrupted animation cannot leave the routine
    // hanging. In that case the flag is still down and nothing is pushed.
    while (!animTrigger && character->stateResolver->HasState(CharacterStateIds::gravityGunPush))
        co_await NextFrame();
    if (std::exchange(animTrigger, false))
        Push();
}

void GravityGunSkill::Push() {
    const Colliders colliders = Physics::OverlapCircle(hand->Position2D(), reach);
    FXManager::Instance()->CreateEffect("fxp_nanocaster", hand->Position());
    PushProps(colliders);
    if (hasGoldMagnet)
        AttractGold(colliders);
}

void GravityGunSkill::PushProps(const Colliders& colliders) {
    bool foundProp = false;
    for (const Ref<Collider2D>& collider : colliders) {
        const Ref<PushableProp> prop = collider->GetComponent<PushableProp>();
        if (!prop)
            continue;
        foundProp = true;
        if (!IsInFrontOf(prop->Owner(), Owner()))
            continue;

        // The reach is measured from the hand, but the direction runs from the player's own
        // position through the prop. It is normalised so that distance does not change the push:
        // an offset of (3, 4) becomes (0.6, 0.8).
        prop->direction = Normalized(prop->Owner().Position2D() - Owner().Position2D());
        prop->shouldSetLastDirection = true;
        Log::Info("PUSHED {} {}", prop->direction.x, prop->direction.y);
        prop->speed = pushSpeed;
        prop->deaccel = pushDeceleration;
        prop->ActivateDamage(character);
    }
    if (foundProp)
        AudioManager::Instance()->Play("sfx-heavyobjectpushed", pushVolume);
}

// Unlike the push, this takes no notice of which way the player faces. The effect and sound come
// once, however many things were found.
void GravityGunSkill::AttractGold(const Colliders& colliders) const {
    bool foundGold = false;
    for (const Ref<Collider2D>& collider : colliders) {
        if (const Ref<Lever> lever = collider->GetComponent<Lever>(); lever && lever->isGold) {
            lever->Toggle();
            foundGold = true;
        }
        if (const Ref<CurrencyDropEntity> coin = collider->GetComponent<CurrencyDropEntity>()) {
            coin->SetGoldMagnet(true);
            foundGold = true;
        }
    }
    if (foundGold) {
        FXManager::Instance()->CreateEffect("fxp_moolah", hand->Position());
        AudioManager::Instance()->Play("sfx-hologramstart");
    }
}

}
