/*
 * Rains projectiles on a marked area of the arena. The telegraph picks an area, lays the warning
 * marker over it and raises the arm while the marker flashes; the attack then drops projectiles at
 * random points within the marker's bounds, and the recovery brings the arm home. One marker
 * object serves every run, and its place is what links the warning to the drops. Each step ends in
 * the base class's step, which leads on to the next.
 */
#include "combat/boss/BossProjectileRainAttack.h"

#include "combat/damage/DamageTrigger.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/scenes/PositionMarker.h"
#include "foundation/scenes/SceneManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr std::string_view areaLabel = "projectile-rain";
constexpr float raisedAngle = 130;
constexpr float warningVolume = 0.5f;
constexpr float appearSeconds = 0.01f;

}

void BossProjectileRainAttack::Describe(Fields& fields) {
    BossAttack::Describe(fields);
    fields("numFlashes", numFlashes);
    fields("numProjectiles", numProjectiles);
    fields("projectileInterval", projectileInterval);
    fields("markerTemplate", markerTemplate);
    fields("projectileTemplate", projectileTemplate);
}

void BossProjectileRainAttack::Validate(Validator& validator) const {
    BossAttack::Validate(validator);
    validator.Require(markerTemplate && markerTemplate->GetComponent<SpriteRenderer>(),
                      "markerTemplate needs a SpriteRenderer");
    validator.Require(projectileTemplate && projectileTemplate->GetComponent<DamageTrigger>(),
                      "projectileTemplate needs a DamageTrigger");
    // StartWarning divides by numFlashes, and what is left of the telegraph after 0.15 + 0.1
    // seconds has to be above 0 for a flash to have any length.
    validator.Require(numFlashes > 0 && telegraphDuration > raiseSeconds + beatSeconds,
                      "the warning would not be seen");
}

void BossProjectileRainAttack::OnBegin() {
    BossAttack::OnBegin();
    aoeMarker = Instantiate(markerTemplate);
    aoeMarker->SetActive(false);
}

void BossProjectileRainAttack::OnRemoved() {
    Destroy(aoeMarker);
}

void BossProjectileRainAttack::CancelAttack() {
    for (const Ref<SceneObject>& explosion : explosions)
        Destroy(explosion);
    // A cancel can come when the marker does not exist, as it is created only in OnBegin and
    // destroyed in OnRemoved.
    if (aoeMarker)
        aoeMarker->SetActive(false);
    BossAttack::CancelAttack();
}

Rect BossProjectileRainAttack::Area() const {
    // The marker has faded out by the time the projectiles fall, but its sprite still gives the
    // bounds.
    return aoeMarker->GetComponent<SpriteRenderer>()->Bounds();
}

bool BossProjectileRainAttack::TryChooseArea() {
    // A copy, so the erasing below leaves the scene's own list whole.
    std::vector<Ref<PositionMarker>> markers = SceneManager::Instance()->positionMarkersInScene;
    std::erase_if(markers, [](const Ref<PositionMarker>& marker) { return !marker || !marker->HasLabel(areaLabel); });
    // Two are needed because the last area is taken out next, and one must remain to pick. With
    // three markers, every run after the first chooses between two.
    if (markers.size() < 2)
        return false;
    RemoveFirst(markers, lastMarker);
    lastMarker = Random::Pick(markers);
    aoeMarker->SetPosition(lastMarker->Owner().Position());
    return true;
}

Routine BossProjectileRainAttack::AnimateTelegraph() {
    if (!TryChooseArea()) {
        Log::Error("The boss's projectile rain needs two markers labelled \"{}\".", areaLabel);
        // After an earlier attack the state is still Finished, and ReturnToRest would take its
        // wait for that as over at once. The recovery still has to run, because it frees the arm.
        state = BossAttackState::Recovery;
        co_await AnimateRecovery();
        co_return;
    }
    StartWarning();
    co_await UntilState(BossAttackState::Attack);
    co_await BossAttack::AnimateTelegraph();
}

void BossProjectileRainAttack::StartWarning() {
    aoeMarker->SetActive(true);
    SpriteRenderer& warning = *aoeMarker->GetComponent<SpriteRenderer>();
    // A telegraph of 1.25 seconds with 4 flashes gives (1.25 - 0.15 - 0.1) / 4 = 0.25 seconds for
    // each.
    const float flashSeconds = (telegraphDuration - raiseSeconds - beatSeconds) / static_cast<float>(numFlashes);

    const Sequence sequence = StartSequence(BossAttackState::Attack);
    sequence.AppendCallback([] { AudioManager::Instance()->Play("sfx-boss-projectile-rain", warningVolume); });
    sequence.Append(Tweens::Fade(warning, 1, appearSeconds));
    AppendRaise(sequence, raisedAngle);
    sequence.Append(Tweens::Fade(warning, 0, flashSeconds).SetLoops(numFlashes));
}

Routine BossProjectileRainAttack::AnimateAttack() {
    explosions.clear();
    for (int index = 0; index < numProjectiles; ++index) {
        DropProjectile();
        // The pause follows the last projectile too: 5 at intervals of 0.2 take 1 second. With
        // none to drop, the recovery starts straight away.
        co_await Seconds(projectileInterval);
    }
    state = BossAttackState::Recovery;
    co_await BossAttack::AnimateAttack();
}

void BossProjectileRainAttack::DropProjectile() {
    const Rect area = Area();
    const Vec3 point{Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y), 0};
    AudioManager::Instance()->Play("sfx-boss-pop");
    const Ref<SceneObject> explosion = explosions.emplace_back(Instantiate(projectileTemplate, point));
    const Ref<DamageTrigger> hitBox = explosion->GetComponent<DamageTrigger>();
    hitBox->SetDamageAmount(damageAmount);
    hitBox->Initialize(nullptr);
}

Routine BossProjectileRainAttack::AnimateRecovery() {
    co_await Seconds(lingerSeconds);
    co_await ReturnToRest(beatSeconds);
    // Comes last because it sets the arm back to Alive; any earlier, the body could start a new
    // attack while the arm is still on its way back.
    co_await BossAttack::AnimateRecovery();
}

}
