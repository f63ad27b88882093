/*
 * Runs a trap through alternating phases of waiting and firing, timed by one countdown that both
 * phases share. `OnFrame` lowers the countdown and calls `SetFiring` to change phase, which
 * reloads it and plays the sound and animations. An area trap then switches its damage on or off,
 * while a projectile trap launches one shot at the start of each firing phase.
 */
#include "world/traps/TimedTrap.h"

#include "characters/animation/FrameAnimation.h"
#include "combat/damage/DamageOnCollision.h"
#include "combat/damage/DamageTrigger.h"
#include "combat/damage/Projectile.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "foundation/audio/AudioManager.h"

namespace Brindlecove {

using namespace Engine;

void TimedTrap::Describe(Fields& fields) {
    fields("trapType", trapType).Means("`AreaOfEffect` hurts to touch while it fires; `Projectile` shoots");
    fields("triggerCooldown", triggerCooldown).Means("seconds from the end of one firing to the next");
    fields("activationAudio", activationAudio, "sound").Means("the sound as it fires");
    fields("deactivationAudio", deactivationAudio, "sound").Means("the sound as it stops");
    fields("activationFX", activationFX).Means("an effect as it fires");
    fields("_damageTrigger", _damageTrigger).Means("what hurts while it fires");
    fields("_collider", _collider).Means("its area");
    fields("deactivationCooldown", deactivationCooldown).Means("seconds that a firing lasts");
    fields("projectile", projectile).Means("an inactive object at the muzzle, of which each shot is a copy");
    fields("direction", direction).Means("the way the shots fly");
}

void TimedTrap::OnBegin() {
    frames = Owner().GetComponentsInChildren<FrameAnimation>();
    // A trap with a damage trigger starts harmless and waits a full `triggerCooldown`. Without one
    // the countdown stays at 0, so the trap fires in its first frame.
    if (_damageTrigger) {
        SetAreaHurts(false);
        currentCooldown = triggerCooldown;
    }
}

void TimedTrap::OnFrame() {
    // Read before the subtraction, which is what delays the reset by a frame. With a firing of 1
    // second and frames of 0.25, the fourth frame brings the countdown to 0 and the fifth resets
    // the trap.
    const bool wasWaiting = currentCooldown > 0;
    if (wasWaiting)
        currentCooldown -= Time::Delta();
    // It fires in the frame in which its time runs out, and resets in the frame after.
    if (activated ? !wasWaiting : currentCooldown <= 0)
        SetFiring(!activated);
}

void TimedTrap::SetFiring(bool isFiring) {
    constexpr float volume = 0.5f;
    activated = isFiring;
    // Assigned rather than added, so time overshot in one phase is not taken off the next.
    currentCooldown = isFiring ? deactivationCooldown : triggerCooldown;
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->Play(isFiring ? activationAudio : deactivationAudio, volume);
    if (isFiring && activationFX)
        Instantiate(activationFX, Owner());
    // The list was gathered in `OnBegin`, so animations added to the trap later are not played.
    for (const Ref<FrameAnimation>& animation : frames)
        animation->Play(isFiring ? "trigger" : "reset");

    if (trapType == TrapType::AreaOfEffect)
        SetAreaHurts(isFiring);
    else if (isFiring)
        Launch();
}

void TimedTrap::SetAreaHurts(bool hurts) {
    if (!_damageTrigger)
        return Log::Error("AOE trap with name {} is trying to activate but has no Damage Trigger", Owner().Name());
    // Both are switched together, so a trap with a damage trigger must have its collider set too.
    _damageTrigger->SetEnabled(hurts);
    _collider->SetEnabled(hurts);
}

void TimedTrap::Launch() const {
    if (!projectile) {
        return Log::Error("Projectile trap with name {} is trying to activate without a projectile template",
                          Owner().Name());
    }
    // The template itself stays inactive at the muzzle for the next shot; only the copy is woken.
    const Ref<SceneObject> copy = Duplicate(*projectile);
    copy->SetPosition(projectile->Position());
    copy->SetActive(true);

    const Ref<Projectile> shot = copy->GetComponent<Projectile>();
    if (!shot) {
        return Log::Error("Projectile trap with name {} has a projectile template that carries no Projectile component",
                          Owner().Name());
    }
    // Passed on without being normalized, so (1, 1) is a longer vector than (1, 0).
    shot->direction = Vec3(direction, 0);
    // Nobody fired it, but its hit box hurts only once it is armed.
    if (const Ref<DamageTrigger> hitBox = copy->GetComponent<DamageTrigger>())
        hitBox->Initialize(nullptr);
}

}
