/*
 * Flies a drone down to a spot and up again with one tween for both ways. Create gives a drone
 * with its renderer off, Initialize places it above the target and starts the landing routine, and
 * Leave sends it back up. The routine waits for the tween, so the flight has to be started before
 * it. Looping flight sound and landing sound share a tag, by which they are stopped.
 */
#include "world/drone/DeliveryDrone.h"

#include "characters/animation/Tween2D.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Validator.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// Added to the target for the start and to the position for leaving: a landing at height 3 begins
// at 15, and leaving returns there.
constexpr Vec3 altitude{0, 12, 0};
constexpr int airborneOrder = 999;
constexpr float settlingSeconds = 1;
constexpr float leavingSeconds = 2;
constexpr std::string_view soundTag = "drone";

}

Ref<DeliveryDrone> DeliveryDrone::Create() {
    // Loaded for the first drone and shared by later ones.
    if (!deliveryDroneTemplate)
        deliveryDroneTemplate = Resources::Load<Template>("deliveryDrone");
    const Ref<DeliveryDrone> drone = Instantiate(deliveryDroneTemplate)->GetComponent<DeliveryDrone>();
    drone->spriteRenderer->SetEnabled(false);
    return drone;
}

void DeliveryDrone::Describe(Fields& fields) {
    fields("animator", animator);
    fields("landingTween", landingTween);
    fields("sortingGroup", sortingGroup);
    fields("spriteRenderer", spriteRenderer);
    fields("onLanded", onLanded);
}

void DeliveryDrone::Validate(Validator& validator) const {
    validator.Require(animator && landingTween && sortingGroup && spriteRenderer,
                      "a drone needs its animator, landingTween, sortingGroup and spriteRenderer");
}

void DeliveryDrone::Initialize(Vec3 target) {
    if (instance)
        Destroy(instance->Owner());
    instance = this;
    spriteRenderer->SetEnabled(true);
    // Placed before FlyTo, whose tween starts from the current position.
    Owner().SetPosition(target + altitude);
    FlyTo(target);
    StartRoutine(Land());
}

Routine DeliveryDrone::Land() {
    AudioManager::Instance()->PlayLooping("sfx-goofydroneflying", soundTag);
    co_await Until([this] { return !landingTween->IsTweening(); });

    // On the ground it gives up the airborne order of 999, which had it drawn over the scenery.
    sortingGroup->sortingOrder = 0;
    AudioManager::Instance()->Stop(soundTag);
    AudioManager::Instance()->Play("sfx-goofydronelanding", soundTag);
    animator->SetTrigger("land");
    co_await Seconds(settlingSeconds);
    onLanded.Raise();
}

void DeliveryDrone::Leave() {
    // Set before FlyTo starts the tween, so that this flight runs for two seconds and its end
    // removes the drone.
    landingTween->DestroyOnTweenEnd = true;
    landingTween->TweenDuration = leavingSeconds;
    AudioManager::Instance()->Stop(soundTag);
    AudioManager::Instance()->Play("sfx-liftboard2activation");
    FlyTo(Owner().Position() + altitude);
}

void DeliveryDrone::FlyTo(Vec3 target) {
    targetPosition = target;
    sortingGroup->sortingOrder = airborneOrder;
    landingTween->TargetPosition = targetPosition;
    landingTween->StartTween(Tween2D::TweenDirection::Normal, Tween2D::TweenFrom::Current, 0);
}

}
