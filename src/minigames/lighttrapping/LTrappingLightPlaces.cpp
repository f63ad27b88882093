#include "minigames/lighttrapping/LTrappingLightPlaces.h"

#include "engine/Engine.h"
#include "engine/content/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/controls/CursorTarget.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "minigames/framework/MinigameDirector.h"
#include "minigames/lighttrapping/LTrappingAnimalController.h"
#include "minigames/lighttrapping/LTrappingCreateLight.h"
#include "minigames/lighttrapping/LTrappingLightSpot.h"

namespace Brindlecove {

using namespace Engine;

void LTrappingLightPlaces::Describe(Fields& fields) {
    fields("nearest", nearest);
}

void LTrappingLightPlaces::OnBegin() {
    for (Ref<CursorTarget>& target : Owner().GetComponentsInChildren<CursorTarget>(Inactive::Include)) {
        const Vec2 farthest = target->Owner().LocalPosition();
        Ref<SpriteRenderer> mark = target->GetComponent<SpriteRenderer>();
        places.push_back({std::move(target), std::move(mark), farthest, farthest});
    }
    if (const Ref<LTrappingCreateLight> maker = FindComponent<LTrappingCreateLight>(); maker && maker->lightSpot)
        sight = maker->lightSpot->GetComponent<LTrappingLightSpot>()->layerCollider;
}

void LTrappingLightPlaces::OnFrame() {
    const LTrappingAnimalController& animal = *GetComponent<LTrappingAnimalController>();
    const bool waits = !animal.saved && animal.timeToMove < 0;
    if (waits && !std::exchange(wasWaiting, true))
        Settle(animal);
    Follow();
    if (!waits) {
        wasWaiting = false;
        for (const Place& place : places)
            place.target->SetEnabled(false);
    }
    ShowMarks();
}

void LTrappingLightPlaces::ShowMarks() const {
    const Services::PlayerControlsInputService& input = *MinigameDirectorBase::InputService();
    const bool jumps = input.CurrentDeviceIs<Keyboard>() ||
                       (input.CurrentDeviceIs<Gamepad>() &&
                        !input.CurrentDeviceIs<Services::PlayerControlsInputService::TouchSimulatedGamepad>());
    for (const Place& place : places)
        if (place.mark)
            place.mark->SetEnabled(jumps && place.target->Enabled());
}

void LTrappingLightPlaces::Settle(const LTrappingAnimalController& animal) {
    constexpr float step = 0.2f;
    const Vec2 centre = Owner().Position2D();
    for (Place& place : places) {
        const float farthest = glm::length(place.farthest);
        bool sees = false;
        // Counted in whole steps, so that the nearest place is tried however the sum rounds.
        const int steps = static_cast<int>(std::floor((farthest - nearest) / step + 0.001f));
        for (int closer = 0; closer <= steps && !sees; ++closer) {
            place.offset = place.farthest * ((farthest - step * static_cast<float>(closer)) / farthest);
            sees = Sees(centre + place.offset, animal);
        }
        place.target->SetEnabled(sees);
    }
}

void LTrappingLightPlaces::Follow() {
    const Vec3 centre = Owner().Position();
    for (const Place& place : places)
        place.target->Owner().SetPosition(centre + Vec3(place.offset, 0));
}

bool LTrappingLightPlaces::Sees(Vec2 from, const LTrappingAnimalController& animal) const {
    const std::optional<RayHit> hit = LTrappingLightSpot::SightLine(from, animal.colliderPosition->Position2D(), sight);
    return hit && hit->collider->GetComponent<LTrappingAnimalController>().Get() == &animal;
}

}
