/*
 * Ties a character's movement, targeting, health and attacks together through the states of its
 * resolver. Each frame it matches the moving state to the mover, then the target tags to the
 * targeting, then counts towards the next heal. An attack takes two steps: `StartAttack` turns the
 * character and adds the attack state, and the damage object appears only when the animation
 * broadcaster raises "attack". Death has two steps as well: `DeathEffect` adds the dying state,
 * and `OnStateAdded` acts once the dead state follows.
 */
#include "characters/entities/Character.h"

#include "characters/entities/EntityStats.h"
#include "characters/movement/MobileObject.h"
#include "characters/states/AnimationEventBroadcaster.h"
#include "characters/states/CharacterStateResolver.h"
#include "combat/damage/DamageTrigger.h"
#include "combat/damage/Projectile.h"
#include "combat/damage/Targeting.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/content/Validator.h"
#include "engine/render/Renderer.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/scenes/PositionMarker.h"
#include "services/achievements/AchievementVariable.h"
#include "ui/hud/Nametag.h"

namespace Brindlecove {

using namespace Engine;

void Character::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields("attackTemplate", attackTemplate);
    fields("onArrived", onArrived);
    fields("onCharacterDead", onCharacterDead);
    fields("onCharacterDestroyed", onCharacterDestroyed);
    fields("canAttack", canAttack);
    fields("despawnOnDeath", despawnOnDeath);
    fields("canBeStunned", canBeStunned);
    fields("_hoverboardTimeVariable", _hoverboardTimeVariable);
}

// The other methods use these two without a null check. Targeting is optional: without it the
// target tags are not kept up and `StartAttack` does nothing.
void Character::Validate(Validator& validator) const {
    validator.Require(GetComponent<MobileObject>() && GetComponent<CharacterStateResolver>(),
                      "a character needs a MobileObject and a CharacterStateResolver");
}

void Character::OnCreated() {
    characterMovement = GetComponent<MobileObject>();
    targeting = GetComponent<Targeting>();
    animator = GetComponentInChildren<Animator>();
    stateResolver = GetComponent<CharacterStateResolver>();
}

void Character::OnActivated() {
    Entity::OnActivated();
    if (Stats())
        Stats()->DamageEvent.Add(this, &Character::OnDamaged);
    // The broadcaster is found only after creation, so the first time this waits for `OnBegin`.
    ListenForAttacks();
}

// `OnStateAdded` hears of no state until this has run, so without it a death would neither raise
// `onCharacterDead` nor remove the object.
void Character::InitializeStateResolver() {
    stateResolver->Initialize();
    stateResolver->onStateAdded.Add(this, &Character::OnStateAdded);
}

void Character::OnBegin() {
    ListenForAttacks();
    characterMovement->onArrived.Add(this, &Character::OnArrived);
    currentRegenCooldown = characterDef->regenCooldown;
}

void Character::OnDeactivated() {
    if (isListeningForAttacks && animationEventBroadcaster)
        animationEventBroadcaster->onAnimationEvent.Remove(this, &Character::Attack);
    // Cleared even if the broadcaster is gone, or the next activation would take the character for
    // still listening.
    isListeningForAttacks = false;
    if (Stats())
        Stats()->DamageEvent.Remove(this, &Character::OnDamaged);
    Entity::OnDeactivated();
}

void Character::ListenForAttacks() {
    if (isListeningForAttacks || !animationEventBroadcaster)
        return;
    animationEventBroadcaster->onAnimationEvent.Add(this, &Character::Attack);
    isListeningForAttacks = true;
}

void Character::OnRemoved() {
    onCharacterDestroyed.Raise(this);
}

void Character::OnFrame() {
    UpdateMovementState();
    if (targeting)
        UpdateTargetContext();
    Regenerate();
}

void Character::UpdateMovementState() {
    MobileObject& mover = *characterMovement;
    // Permission is renewed before it is read, so a state that forbids moving ends the moving
    // state in the same frame, even if the mover still has a path.
    mover.movementAllowed = stateResolver->IsStateAllowed(CharacterStateIds::moving);
    if (mover.movementAllowed && (mover.isMoving || mover.isMovingAlongPath))
        stateResolver->AddState(CharacterStateIds::moving);
    else
        stateResolver->RemoveState(CharacterStateIds::moving);
}

void Character::UpdateTargetContext() {
    if (!targeting->target) {
        RemoveContextTag(ContextTags::hasTarget);
        RemoveContextTag(ContextTags::hasCharacterTarget);
        // Losing the target also breaks off an attack under way.
        stateResolver->RemoveState(CharacterStateIds::attack);
        return;
    }
    AddContextTag(ContextTags::hasTarget);
    if (targeting->target.As<Character>())
        AddContextTag(ContextTags::hasCharacterTarget);
}

void Character::Regenerate() {
    if (regenBlockedCooldown > 0)
        regenBlockedCooldown -= Time::Delta();
    if (regenBlockedCooldown > 0)
        return;
    currentRegenCooldown -= Time::Delta();
    if (currentRegenCooldown > 0 || characterDef->healthRegen <= 0)
        return;
    // The fallen get their health back by being revived, never by waiting.
    if (!destroyed && Stats() && Stats()->Health() < Stats()->MaxHealth())
        Stats()->Heal(characterDef->healthRegen);
    // Restarts at full health too, so a fresh wound waits only for what is left of the current
    // interval.
    currentRegenCooldown = characterDef->regenCooldown;
}

void Character::MoveToPosition(Vec2 position) {
    characterMovement->PathfindToPosition(position);
}

void Character::OnArrived() {
    onArrived.Raise(this);
}

void Character::StartAttack() {
    if (!canAttack || !targeting || !targeting->target || !stateResolver->IsStateAllowed(CharacterStateIds::attack))
        return;
    FaceTowards(targeting->target->Owner().Position2D());
    stateResolver->AddState(CharacterStateIds::attack);
}

void Character::FaceTowards(Vec2 point) {
    const bool isToTheRight = Owner().Position().x < point.x;
    const Vec2 scale = Owner().LocalScale();
    // The sign is put on the absolute width, so repeated calls do not flip the character back: a
    // width of -2 becomes 2 for a point to the right and stays -2 otherwise, also for a point
    // straight above.
    Owner().SetLocalScale(Vec2(std::abs(scale.x) * (isToTheRight ? 1.f : -1.f), scale.y));
    // Only a control vector sets this otherwise, so an enemy would send every projectile to the right.
    characterMovement->facingDirection = Normalized(point - Owner().Position2D());
}

// Unlike `StartAttack`, this needs no target and does not turn the character.
void Character::StartAttackLoop() {
    if (canAttack && stateResolver->IsStateAllowed(CharacterStateIds::attackLoop))
        stateResolver->AddState(CharacterStateIds::attackLoop);
}

void Character::Attack(const std::string& tag) {
    if (tag != "attack")
        return;
    const Vec3 origin = (actionOrigin ? *actionOrigin : Owner()).Position();
    const Ref<SceneObject> attack = Instantiate(attackTemplate, origin, FromEuler(Vec3(0)));
    // The template must carry a DamageTrigger, while a Projectile is optional.
    attack->GetComponent<DamageTrigger>()->Initialize(this);
    if (const Ref<Projectile> projectile = attack->GetComponent<Projectile>())
        projectile->owner = this;
}

void Character::OnDamaged(int amount) {
    regenBlockedCooldown = regenPause;
    // A hit of 1 at full health does not stun, but a hit of 2 does, as does any hit once health is
    // below the maximum. A maximum of 0 counts as wounded. The pause in healing starts either way.
    const bool isWounded = Stats()->MaxHealth() == 0 || Stats()->Health() < Stats()->MaxHealth();
    if (stateResolver->IsStateAllowed(CharacterStateIds::stunDamage) && (amount > 1 || isWounded) && canBeStunned) {
        stateResolver->AddState(CharacterStateIds::stunDamage);
        MakeInvulnerableForSeconds(InvulnerabilityTimout());
    }
    PlayGrunt(characterDef->damagedGrunt, "_damaged");
}

void Character::DeathEffect() {
    stateResolver->AddState(CharacterStateIds::dying);
    PlayGrunt(characterDef->deathGrunt, "_dying");
}

void Character::PlayGrunt(const std::string& sound, std::string_view tagSuffix) const {
    if (sound.empty())
        return;
    // All characters of a kind share the tag, so a crowd grunts once.
    const std::string tag = characterDef->Name() + std::string(tagSuffix);
    if (!AudioManager::Instance()->IsPlaying(tag))
        AudioManager::Instance()->Play(sound, tag);
}

void Character::OnStateAdded(const std::string& state) {
    if (state != CharacterStateIds::dead)
        return;
    if (!despawnOnDeath) {
        onCharacterDead.Raise(this);
        return;
    }
    if (nametag)
        Destroy(nametag->Owner());
    Destroy(Owner());
}

// Works only for characters that stay after death; without a marker they rise where they lie.
// `destroyed` has to be cleared, or `Regenerate` would go on passing them over.
void Character::Revive(const Ref<PositionMarker>& positionMarker) {
    if (positionMarker)
        Owner().SetPosition(positionMarker->Owner().Position());
    stateResolver->RemoveState(CharacterStateIds::dead);
    if (Stats())
        Stats()->Heal(Stats()->MaxHealth());
    destroyed = false;
}

void Character::AddContextTag(std::string_view tag) {
    // A tag is held once at most, so adding it every frame is harmless and a single removal clears
    // it.
    AddUnique(contextTags, tag);
}

void Character::RemoveContextTag(std::string_view tag) {
    RemoveFirst(contextTags, tag);
}

bool Character::HasContext(std::string_view tag) const {
    return Contains(contextTags, tag);
}

Rect Character::CalculateLocalBounds() {
    const Quat rotation = Owner().Rotation();
    // Turned upright for the measurement, because the bounds of a tilted part would come out too
    // large; the rotation is put back below.
    Owner().SetAngle(0);
    const Vec2 position = Owner().Position2D();
    // Starts as a point at the object's position, so the result always takes in the origin and has
    // no size without renderers. At (3, 2), a part from (2, 2) to (4, 5) gives (-1, 0) to (1, 3).
    Rect box{position, position};
    for (const Ref<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>()) {
        const Rect part = renderer->Bounds();
        box = {glm::min(box.min, part.min), glm::max(box.max, part.max)};
    }
    Owner().SetRotation(rotation);
    return {box.min - position, box.max - position};
}

void Character::SetNametagVisible(bool isVisible) {
    if (nametag)
        nametag->Owner().SetActive(isVisible);
}

}
