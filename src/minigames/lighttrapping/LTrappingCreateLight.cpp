/*
 * Listens to the pointer while active and turns each click into a light spot at the last point
 * reported. A click first asks the manager for a light that is left, then takes it from the count,
 * places the spot, and tells the flashlight display and the camera.
 */
#include "minigames/lighttrapping/LTrappingCreateLight.h"

#include "characters/CharacterInputManager.h"
#include "characters/camera/CameraController2D.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "minigames/help/MinigameHelpManager.h"
#include "minigames/lighttrapping/LTrappingAudio.h"
#include "minigames/lighttrapping/LTrappingFlashlightHUD.h"
#include "minigames/lighttrapping/LTrappingManager.h"

namespace Brindlecove {

using namespace Engine;

void LTrappingCreateLight::Describe(Fields& fields) {
    fields("lightSpot", lightSpot);
    fields("flashLight", flashLight);
    fields("camController", camController);
}

void LTrappingCreateLight::OnActivated() {
    if (const Ref<CharacterInputManager> input = CharacterInputManager::Instance()) {
        input->InputService()->VirtualClickEvent.Add(this, &LTrappingCreateLight::CreateLight);
        input->InputService()->PointEvent.Add(this, &LTrappingCreateLight::SetTargetPosition);
    }
}

void LTrappingCreateLight::OnDeactivated() {
    // The input manager may already be gone when this is switched off, so it is looked up again.
    if (const Ref<CharacterInputManager> input = CharacterInputManager::Instance()) {
        input->InputService()->VirtualClickEvent.RemoveAll(this);
        input->InputService()->PointEvent.RemoveAll(this);
    }
}

void LTrappingCreateLight::CreateLight() {
    constexpr float lookAhead = 2;
    LTrappingManager& manager = *LTrappingManager::Instance();
    // A refused click returns before the help calls, so it neither resets the interaction time nor
    // releases the hints.
    if (!manager.HasLightLeft()) {
        LTrappingAudio::Instance()->PlayNoPowerLights();
        return;
    }
    MinigameHelpManager::Instance()->ResetTimeInteraction();
    MinigameHelpManager::Instance()->ReleaseAllActionsInList();
    // The count and the list of lights are both brought up to date before UseLight, which asks the
    // manager how many lights burn.
    --manager.amountSpotLightsCanBeUsed;

    const Camera& camera = *Camera::Main();
    // LTrappingLightPlaces takes its light height from this same depth to predict flights; change
    // both together.
    const Vec3 position = camera.ScreenToWorldPoint(Vec3(TargetPosition, camera.nearClipPlane));
    manager.lightsInMiniGame.push_back(Instantiate(lightSpot, position, FromEuler(Vec3(0))));
    flashLight->UseLight();
    // A light at x = -3 shifts the view by -2, one at x = 0 or beyond by +2.
    camController->SetScrollTarget(Vec2(position), Vec2(position.x < 0 ? -lookAhead : lookAhead, 0));
}

}
