/*
 * Plays the body's three shows: the trembling while it is vulnerable, the recovery and the death.
 * The floating runs on the parent object while the drift, the tremble and the death moves run on
 * the body itself, so the motions add up instead of overwriting each other. ChangeState starts the
 * first two shows and DeathEffect the last, which sends the body up over the defeat marker while a
 * timeline plays the blasts and the fall.
 */
#include "combat/boss/BossBody.h"

#include "characters/EntityManager.h"
#include "characters/camera/CameraController2D.h"
#include "combat/damage/HitEffects.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/scenes/SceneManager.h"
#include "world/effects/FXSpawner.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// Passed along when the sound starts, so that it can be stopped by name later.
constexpr std::string_view vulnerableSoundTag = "boss-vulnerable";
constexpr std::string_view surgeEffect = "fxp_nanocaster";

// Heights above the defeat marker.
constexpr float riseHeight = 6.7f;
constexpr float cameraHeight = 9.7f;
constexpr float restingHeight = 3;

}

void BossBody::AnimateVulnerable() {
    constexpr float volume = 0.5f;
    constexpr Shake tremble{.strength = {0.3f, 0.3f}, .vibrato = 4, .fadeOut = false};

    vulnerabilityFXSpawner->SetEnabled(true);
    sprite->color = vulnerabilityColor;
    floatTween.Kill();
    AudioManager::Instance()->Play("sfx-boss-shocked", vulnerableSoundTag, volume);
    // Lasts exactly as long as the vulnerable time, so no handle is kept to end it.
    Tweens::ShakePosition(Owner(), vulnerabilityDuration, tremble);
}

void BossBody::StopVulnerableSound() {
    // Also called when the body is removed, at which point the audio manager may already be gone.
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->Stop(vulnerableSoundTag);
}

void BossBody::AnimateRecover() {
    constexpr float volume = 0.75f;
    constexpr float tintSeconds = 0.5f;
    constexpr float floatSeconds = 5;
    constexpr Shake floating{.strength = {0, 0.2f}, .vibrato = 2, .fadeOut = false};

    StopVulnerableSound();
    AudioManager::Instance()->Play("sfx-boss-recover-arms", volume);
    FXManager::Instance()->CreateEffect(surgeEffect, Owner().Position());
    vulnerabilityFXSpawner->SetEnabled(false);
    Tweens::Tint(*sprite, Color::White(), tintSeconds);
    // The first call comes at the start of the fight, later ones after each vulnerable time.
    // Killing first keeps two floating tweens from running on the parent at once.
    floatTween.Kill();
    floatTween = Tweens::ShakePosition(*Owner().Parent(), floatSeconds, floating).SetLoops(Tween::endless);
}

Vec2 BossBody::DefeatPosition() const {
    const SceneManager& scenes = *SceneManager::Instance();
    Vec2 position;
    // Tries the defeat marker first, then the scene's camera marker; with neither, the body dies
    // where it is.
    const bool isMarked = scenes.TryGetPositionByLabel(defeatPositionMarker, position) ||
                          scenes.TryGetPositionByLabel(scenes.cameraPositionMarker, position);
    return isMarked ? position : Owner().Position2D();
}

void BossBody::AnimateDeath() {
    constexpr float riseSeconds = 2.5f;
    constexpr float scrollDelay = 0.025f;

    FXManager::Instance()->CreateEffect(surgeEffect, Owner().Position());
    floatTween.Kill();
    const Vec2 marker = DefeatPosition();
    Tweens::Move(Owner(), {marker.x, marker.y + riseHeight, 0}, riseSeconds).OnComplete([this] {
        // Released at the top of the rise, so the shadow does not come down with the body. From
        // then on it has to be destroyed separately, as OnRemoved does.
        shadow->SetParent(nullptr);
    });
    // Halfway between marker and player across: 10 and 4 give 7. The target holds because OnFrame
    // stops aiming the camera once the state is Dead.
    const Vec2 view{(marker.x + EntityManager::Instance()->PlayerPosition().x) / 2, marker.y + cameraHeight};
    SceneManager::Instance()->cameraController->SetScrollTarget(view, scrollDelay);
    PlayDeathTimeline({marker.x, marker.y + restingHeight, 0});
}

void BossBody::PlayDeathTimeline(Vec3 restingPlace) {
    // Places on the timeline, which the ease plays slowly at first.
    constexpr std::array bangs{0.1f, 0.6f, 1.1f, 1.6f, 2.1f};
    constexpr float silence = 2.6f;
    constexpr float blast = 3.1f;
    constexpr float fall = 3.8f;
    constexpr float fallSeconds = 0.8f;
    constexpr float tiltSeconds = 0.25f;
    constexpr float tilt = 30;

    const auto setBurning = [this](bool isBurning) {
        defeatFXSpawner->SetEnabled(isBurning);
        vulnerabilityFXSpawner->SetEnabled(isBurning);
    };
    const Sequence show(*this);
    show.InsertCallback(bangs.front(), [setBurning] { setBurning(true); });
    for (const float bang : bangs)
        show.InsertCallback(bang, [] { AudioManager::Instance()->Play("sfx-boss-explosion"); });
    show.InsertCallback(silence, [setBurning] {
        // The body dies while vulnerable, so the sound of that state runs on until this moment.
        setBurning(false);
        StopVulnerableSound();
    });
    show.InsertCallback(blast, [this] { Explode(); });
    show.Insert(fall, Tweens::Move(Owner(), restingPlace, fallSeconds));
    show.Insert(fall, Tweens::Rotate(Owner(), Vec3(0, 0, tilt), tiltSeconds));
    // Appended after the fall, thus at 3.8 + 0.8 = 4.6, the end of the timeline.
    show.AppendCallback([this] { sprite->sprite = emptySprite; });
    // The ease bends the whole timeline: a place p comes after sqrt(p * 4.6) seconds. The bangs at
    // 0.1 and 0.6 sound after about 0.7 and 1.7 seconds, and the later ones follow ever faster.
    // The fall at 3.8 starts after about 4.2 seconds, well past the 2.5 seconds of the rise, which
    // moves the same object.
    show.SetEase(Ease::InQuad);
}

void BossBody::Explode() {
    constexpr int clouds = 8;
    constexpr float scatter = 3;

    AudioManager::Instance()->Play("sfx-boss-big-explosion");
    PlayBlast("fxp_smoke_push", Owner().Position(), clouds, scatter);
    floatTween.Kill();
}

}
