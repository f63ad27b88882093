/*
 * Runs one placed light from spark to burn-out and startles the animals it reaches. Sight is
 * tested once, as the light begins and against its full radius, while a routine grows the radii,
 * waits and shrinks them. The spot leaves the manager's list before it fades, so it no longer
 * counts as burning while it still dims.
 */
#include "minigames/lighttrapping/LTrappingLightSpot.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light2D.h"
#include "minigames/lighttrapping/LTrappingAnimalController.h"
#include "minigames/lighttrapping/LTrappingFlashlightHUD.h"
#include "minigames/lighttrapping/LTrappingManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

Tween TweenRadius(Light2D& light, float Light2D::*radius, float from, float to, float duration) {
    return Tweens::FromTo(
        light, [&light, radius](float value) { light.*radius = value; }, from, to, duration);
}

}

void LTrappingLightSpot::Describe(Fields& fields) {
    fields("timeToDestroy", timeToDestroy);
    fields("finalInner", finalInner);
    fields("finalOuter", finalOuter);
    fields("layerCollider", layerCollider);
}

void LTrappingLightSpot::OnBegin() {
    // Must be set before the routine starts, which drives its radii.
    gameLight = GetComponent<Light2D>();
    StartRoutine(OnCreate());
    DetectAnimals();
}

Routine LTrappingLightSpot::OnCreate() {
    constexpr float spark = 0.05f;
    constexpr float snap = 0.05f;
    constexpr float flare = 0.15f;
    constexpr float fade = 0.1f;
    constexpr float linger = 0.1f;

    flashlight = FindComponent<LTrappingFlashlightHUD>();
    TweenRadius(*gameLight, &Light2D::innerRadius, spark, finalInner, flare);
    TweenRadius(*gameLight, &Light2D::outerRadius, spark, finalOuter, snap);
    // The wait includes the flare: at 2.5 seconds the closing starts, then come 0.1 of fade and
    // 0.1 of linger.
    co_await Seconds(timeToDestroy);

    RemoveFirst(LTrappingManager::Instance()->lightsInMiniGame, Ref<SceneObject>(Owner()));
    ++LTrappingManager::Instance()->amountSpotLightsCanBeUsed;
    TweenRadius(*gameLight, &Light2D::innerRadius, finalInner, spark, snap);
    TweenRadius(*gameLight, &Light2D::outerRadius, finalOuter, spark, fade).OnComplete([this] {
        flashlight->UseLight();
        Destroy(Owner(), linger);
    });
}

std::optional<RayHit> LTrappingLightSpot::SightLine(Vec2 from, Vec2 to, LayerMask layers) {
    return Physics::Linecast(from, to, {.layers = layers, .hitsFromInside = true});
}

// Casts one line for each animal not yet saved. The loop walks the manager's own list, so
// LightContact must not change that list.
void LTrappingLightSpot::DetectAnimals() const {
    for (const Ref<SceneObject>& object : LTrappingManager::Instance()->animalsInMiniGame) {
        const LTrappingAnimalController& animal = *object->GetComponent<LTrappingAnimalController>();
        if (animal.saved)
            continue;
        const std::optional<RayHit> hit =
            SightLine(Owner().Position2D(), animal.colliderPosition->Position2D(), layerCollider);
        // Measured to the collider that was hit: with a reach of 3.5, a hit at 3.4 counts and one
        // at 3.5 does not.
        if (!hit || hit->distance >= finalOuter)
            continue;
        // The nearest animal on the line, which need not be the one looked for.
        if (const auto seen = hit->collider->GetComponent<LTrappingAnimalController>())
            seen->LightContact(Owner().Position(), hit->distance);
    }
}

}
