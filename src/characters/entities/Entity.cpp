/*
 * Turns a loss of health into a death. While active, an entity listens to its stats; when they
 * report a health of 0, it counts the death, marks itself destroyed, raises its event and then
 * runs an overridable effect, which here destroys the object. Killing keeps the mark but skips the
 * rest, and removes the object at once. Invulnerability is a flag that a timed routine clears
 * again.
 */
#include "characters/entities/Entity.h"

#include "characters/entities/EntityStats.h"
#include "engine/Engine.h"
#include "services/achievements/AchievementVariable.h"

namespace Brindlecove {

using namespace Engine;

void Entity::Describe(Fields& fields) {
    fields("_stats", _stats).Means("its health and strengths; it breaks or dies when the health reaches 0");
    fields("_invulnerabilityTimeout", _invulnerabilityTimeout)
        .Means("seconds that a character cannot be hurt after a stunning hit");
    fields("id", id).Means("a character's own name, which the game sets from its definition");
    fields("invulnerable", invulnerable).Means("nothing hurts it");
    fields("isTargetable", isTargetable).Means("aiming may pick it as a target");
    fields("entityGroup", entityGroup).Means("its side, which decides who aims at and hurts it");
    fields("_destroyEntityCounter", _destroyEntityCounter)
        .Means("the achievement counter that its breaking or death adds one to");
}

void Entity::OnActivated() {
    if (_stats)
        _stats->HealthChangedEvent.Add(this, &Entity::OnHealthChanged);
}

void Entity::OnDeactivated() {
    if (_stats)
        _stats->HealthChangedEvent.Remove(this, &Entity::OnHealthChanged);
}

void Entity::MakeInvulnerableForSeconds(float seconds) {
    invulnerable = true;
    StartRoutine(EndInvulnerabilityAfter(seconds));
}

Routine Entity::EndInvulnerabilityAfter(float seconds) {
    co_await Seconds(seconds);
    invulnerable = false;
}

void Entity::OnHealthChanged(int health) {
    // The stats report the health only when it changes, so further damage at 0 does not bring a
    // second death.
    if (health == 0)
        Die();
}

void Entity::Die() {
    if (_destroyEntityCounter)
        _destroyEntityCounter->IncrementValue(1);
    // Set before the event, so that listeners already find the entity marked.
    destroyed = true;
    onDestroyed.Raise();
    DeathEffect();
}

void Entity::DeathEffect() {
    Destroy(Owner());
}

void Entity::Kill() {
    destroyed = true;
    // At once, so that whatever comes next in this frame, such as the enemies of a restarted fight, never meets it.
    DestroyNow(Owner());
}

}
