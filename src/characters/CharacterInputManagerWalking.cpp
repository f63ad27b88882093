#include "characters/CharacterInputManager.h"

#include "characters/camera/CameraController2D.h"
#include "characters/entities/Character.h"
#include "characters/movement/MobileObject.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr float cameraDelay = 0.15f;
constexpr float restingScale = 5;
constexpr float walkingScale = 6.5f;
constexpr float lookAhead = 4;
/// The camera looks at the body, not at the feet.
constexpr float lookAbove = 1;

/// A touch nearer than this has been reached, and must then go further than `wakeDistance` to be followed again.
constexpr float reachDistance = 1;
constexpr float wakeDistance = 2.5f;

/// Turning around moves the action origin to the body's other side, so turning towards a touch just behind it would
/// make the player turn again in every frame.
bool IsJustBehind(float touchOffset, bool facesRight) {
    return facesRight ? -reachDistance <= touchOffset && touchOffset <= 0
                      : 0 < touchOffset && touchOffset < reachDistance;
}

}

void CharacterInputManager::BindCamera() {
    const Ref<Camera> camera = Camera::Main();
    cam = camera ? camera->GetComponent<CameraController2D>() : nullptr;
    if (cam)
        cam->ScrollDelay = cameraDelay;
}

void CharacterInputManager::SetCameraControlEnabled(bool isEnabled) {
    cameraControl = isEnabled;
    if (isEnabled || !cam)
        return;
    cam->Offset = Vec2(0);
    cam->SetTargetScale(restingScale);
}

void CharacterInputManager::MovePlayer(Vec2 direction) {
    if (!MobileObject::IsAtRest(direction))
        pointerAim.reset();
    Steer(direction);
}

void CharacterInputManager::Steer(Vec2 direction) {
    if (!playerMovement)
        return;
    if (cam && cameraControl) {
        cam->Offset = lookAhead * direction + Vec2(0, lookAbove);
        cam->SetTargetScale(MobileObject::IsAtRest(direction) ? restingScale : walkingScale);
    }
    playerMovement->SimulateControl(direction);
}

bool CharacterInputManager::TapToMove(Vec2 target, bool enteredDeadzone) {
    if (IsInputLocked() || !playerCharacter) {
        Steer(Vec2(0));
        return true;
    }
    pointerAim = target;
    const Vec2 body = playerCharacter->Owner().Position2D();
    const Vec2 origin = playerCharacter->actionOrigin ? playerCharacter->actionOrigin->Position2D() : body;
    Vec2 way = target - origin;
    if (enteredDeadzone) {
        Steer(Vec2(0));
        return glm::length(way) <= wakeDistance;
    }
    if (glm::length(way) < reachDistance && !IsAttackLooping())
        return true;
    if (IsJustBehind(way.x, origin.x >= body.x))
        way.x = 0;
    Steer(Normalized(way));
    return false;
}

}
