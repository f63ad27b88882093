/*
 * Runs the hoverboard ride as a routine that lasts while the character holds the hoverboard state.
 * The start sets the sounds, the state, the speed boost and invulnerability; each frame renews the
 * protection, counts riding time towards an achievement and trails smoke; the end undoes the
 * boost, the protection and the engine loop.
 */
#include "combat/skills/HoverboardSkill.h"

#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "characters/states/CharacterStateResolver.h"
#include "combat/skills/ModifierSkills.h"
#include "engine/Engine.h"
#include "foundation/audio/AudioManager.h"
#include "services/achievements/AchievementVariable.h"
#include "world/effects/FXManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

/// From this boost on, the board sounds like the upgraded one.
constexpr float racingBoost = 8;
constexpr float engineVolume = 0.5f;
constexpr float smokeScatter = 0.5f;

// It also runs on deactivation, when the audio manager may be gone, hence the check that the other
// calls do without.
void StopEngine() {
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->Stop(HoverboardSkill::engineSoundTag);
}

}

bool HoverboardSkill::IsUseable() {
    return character->stateResolver->IsStateAllowed(CharacterStateIds::hoverboard);
}

void HoverboardSkill::SetHoverboardTime(float seconds) {
    _hoverboardTime = seconds;
    // One call passes on one second at most and keeps the rest: 1.25 counts 1 and leaves 0.25,
    // while 2.5 leaves 1.5 for the next call. Without an achievement variable the time just adds
    // up.
    if (seconds >= 1 && character->HoverboardTimeVariable()) {
        character->HoverboardTimeVariable()->IncrementValue(1);
        _hoverboardTime -= 1;
    }
}

void HoverboardSkill::OnDeactivated() {
    // The routine stops the loop when the state ends, which a deactivation in mid-ride may not
    // wait for.
    StopEngine();
    Skill::OnDeactivated();
}

void HoverboardSkill::OnInitialized() {
    if (GetComponent<HoverboardUpgradeSkill>())
        HoverboardUpgradeSkill::Upgrade(*this);
}

Routine HoverboardSkill::SkillEffect() {
    // The plain boost of 6 gets the first sound, the upgraded boost of 10 the second.
    AudioManager::Instance()->Play(speedBoost < racingBoost ? "sfx-liftboardactivation" : "sfx-liftboard2activation");
    AudioManager::Instance()->PlayLooping("sfx-liftboardengine", engineSoundTag, engineVolume);
    character->stateResolver->AddState(CharacterStateIds::hoverboard);
    SetRiding(true);

    while (character->stateResolver->HasState(CharacterStateIds::hoverboard)) {
        // The grace after a hit may run out during the ride, and would take the board's protection with it.
        character->invulnerable = true;
        SetHoverboardTime(_hoverboardTime + Time::Delta());
        TrailSmoke();
        co_await NextFrame();
    }

    StopEngine();
    SetRiding(false);
}

void HoverboardSkill::SetRiding(bool isRiding) {
    character->invulnerable = isRiding;
    if (const Ref<EntityStats> stats = GetComponent<EntityStats>())
        stats->SetSpeedBoost(isRiding ? speedBoost : 0);
}

void HoverboardSkill::TrailSmoke() {
    smokeCooldown -= Time::Delta();
    // The cooldown restarts from the full interval, so a long frame gives one puff and not several
    // to catch up.
    if (smokeCooldown < 0) {
        FXManager::Instance()->CreateEffect("fxp_smoke_push", Owner().Position(), smokeScatter, smokeScatter);
        smokeCooldown = smokeInterval;
    }
}

}
