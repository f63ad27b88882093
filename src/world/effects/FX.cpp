/*
 * Plays a visual effect made of optional parts (frame animation, particles, tweens, gibs and a
 * sound) and removes it when it ends. Init finds the parts and subscribes End to whichever of them
 * ends the effect, and StartFX sets them going. End stops and rewinds them, then hands the effect
 * to the manager's pool or destroys it. In the Time mode OnFrame counts towards the end instead.
 */
#include "world/effects/FX.h"

#include "characters/animation/FrameAnimation.h"
#include "characters/animation/Tween2D.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManager.h"
#include "world/effects/FXManager.h"
#include "world/effects/Gib.h"

namespace Brindlecove {

using namespace Engine;

namespace {

/// The one animation of an effect's frame animation that is played.
constexpr std::string_view defaultAnimation = "default";

}

void FX::Describe(Fields& fields) {
    fields("endMode", endMode);
    fields("audioOnStarted", audioOnStarted, "sound");
    fields("despawnTime", despawnTime);
    fields("canBePooled", canBePooled);
    fields("_frameAnimation", _frameAnimation);
    fields("_particleSystem", _particleSystem);
    fields("_tweens2D", _tweens2D);
    fields("randomSpritePool", randomSpritePool);
    fields("randomAngle", randomAngle);
}

void FX::Validate(Validator& validator) const {
    // The same animation that the effect finds when it is created.
    const Ref<FrameAnimation> animation = _frameAnimation ? _frameAnimation : GetComponentInChildren<FrameAnimation>();
    if (animation)
        validator.Require(animation->HasAnimation(defaultAnimation), "its animation has no \"default\" to play");
    if (endMode == EndMode::FrameAnimation)
        validator.Require(static_cast<bool>(animation), "has no animation to end with");
    if (endMode == EndMode::ParticleSystem)
        validator.Require(_particleSystem || GetComponentInChildren<ParticleSystem>(), "has no particles to end with");
    if (endMode == EndMode::Tween2D)
        validator.Require(!_tweens2D.empty() || GetComponentInChildren<Tween2D>(Inactive::Include),
                          "has no tween to end with");
}

void FX::OnBegin() {
    // If Init has run already, starting is left to whoever called it.
    if (isInitialized)
        return;
    Init();
    StartFX();
}

void FX::Init() {
    // Marks and tests in one step; a second run would subscribe End to the same parts again.
    if (std::exchange(isInitialized, true))
        return;
    if (randomAngle)
        Owner().SetAngle(Random::Range(0.f, 360.f));
    // Must come before ArrangeEnd, which subscribes to the parts found here.
    FindParts();
    ArrangeEnd();
}

void FX::FindParts() {
    _gibs = Owner().GetComponentsInChildren<Gib>();
    _spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    // Parts wired by hand win; the search only fills the gaps.
    if (!_frameAnimation)
        _frameAnimation = GetComponentInChildren<FrameAnimation>();
    if (!_particleSystem)
        _particleSystem = GetComponentInChildren<ParticleSystem>();
    // Includes inactive objects, as Validate does, so a tween that is switched off at first still
    // counts.
    if (_tweens2D.empty())
        _tweens2D = Owner().GetComponentsInChildren<Tween2D>(Inactive::Include);
}

void FX::ArrangeEnd() {
    // Whatever the mode, particles that are authored to report their stop end the effect.
    if (_particleSystem)
        _particleSystem->stopped.Add(this, &FX::End);

    // Auto takes the first part present, in the order animation, particles, tween. An Auto effect
    // with an animation and particles ends with the animation, unless particles authored to report
    // stop sooner. In the Time mode no branch matches.
    const auto mayEndBy = [this](EndMode part) { return endMode == part || endMode == EndMode::Auto; };
    if (_frameAnimation && mayEndBy(EndMode::FrameAnimation))
        _frameAnimation->OnAnimationFinished.Add(this, &FX::End);
    else if (_particleSystem && mayEndBy(EndMode::ParticleSystem))
        _particleSystem->stopAction = ParticleStopAction::Report;
    else if (!_tweens2D.empty() && mayEndBy(EndMode::Tween2D))
        _tweens2D.front()->OnTweenEnd.Add(this, &FX::End);
}

// Puts each part back to its beginning before playing, so an effect that has run before can be
// started again.
void FX::StartFX() {
    if (_spriteRenderer && !randomSpritePool.empty())
        _spriteRenderer->sprite = Random::Pick(randomSpritePool);
    if (_frameAnimation) {
        _frameAnimation->SetFrame(0);
        _frameAnimation->Play(std::string(defaultAnimation));
    }
    if (_particleSystem) {
        _particleSystem->Clear();
        _particleSystem->Play();
    }
    for (const Ref<Tween2D>& tween : _tweens2D) {
        tween->StopTween();
        tween->StartTween(Tween2D::TweenDirection::Normal, Tween2D::TweenFrom::Current, 0);
    }
    for (const Ref<Gib>& gib : _gibs)
        gib->Init();
    // The manager may be absent, in which case the effect plays silently.
    if (!audioOnStarted.empty() && AudioManager::Instance())
        AudioManager::Instance()->Play(audioOnStarted);
}

void FX::StopFX() {
    if (_frameAnimation) {
        _frameAnimation->SetFrame(0);
        _frameAnimation->Stop();
    }
    if (_particleSystem) {
        _particleSystem->Stop();
        _particleSystem->Clear();
    }
    for (const Ref<Tween2D>& tween : _tweens2D) {
        // Rewound before stopping, because StartFX plays tweens from where they currently are.
        tween->SetProgress(0);
        tween->StopTween();
    }
}

void FX::End() {
    StopFX();
    // A pooled effect is used again, and would otherwise begin with its old time and end too
    // early.
    curDespawnTime = 0;
    if (canBePooled && FXManager::Instance())
        FXManager::Instance()->PoolFX(*this);
    else
        Destroy(Owner());
}

void FX::OnFrame() {
    if (endMode != EndMode::Time)
        return;
    curDespawnTime += Time::Delta();
    // With a `despawnTime` of 2 and frames of 0.5 seconds, the effect ends in the fourth frame.
    if (curDespawnTime >= despawnTime)
        End();
}

}
