#include "quests/nodes/presentation/StageNodes.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/nodes/NodeChecks.h"
#include "world/drone/DeliveryDrone.h"
#include "world/effects/FXManager.h"

namespace Brindlecove {

using namespace Engine;

using NodeChecks::CheckMarker;

namespace {

bool IsOrigin(Vec2 point) {
    constexpr float squaredTolerance = 1e-10f;
    return glm::dot(point, point) < squaredTolerance;
}

Ref<Character> FindCharacter(const Ref<CharacterDef>& def) {
    return def ? EntityManager::Instance()->GetCharacterByDef(def) : nullptr;
}

bool TryFindMarker(std::string_view label, Vec2& position) {
    return !label.empty() && SceneManager::Instance()->TryGetPositionByLabel(label, position);
}

}

void SetCameraFocus::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("resetToDefaultCamera", resetToDefaultCamera);
    fields("autoFocusAroundPlayer", autoFocusAroundPlayer);
    fields("positionMarkerId", positionMarkerId);
    fields("characterDef", characterDef);
    fields("scrollSmoothness", scrollSmoothness);
    fields("targetScale", targetScale);
    fields("scaleSmoothness", scaleSmoothness);
}

void SetCameraFocus::Validate(Validator& validator) const {
    CheckMarker(validator, positionMarkerId);
}

void SetCameraFocus::Act() {
    SceneManager& scenes = *SceneManager::Instance();
    if (resetToDefaultCamera)
        return scenes.ResetDefaultCamera();
    if (autoFocusAroundPlayer)
        return scenes.AutoFocusAroundPlayer();

    scenes.SetCameraTargetScale(targetScale, scaleSmoothness);
    if (Vec2 position; TryFindMarker(positionMarkerId, position))
        scenes.SetCameraFocus(position, scrollSmoothness);
    else if (const Ref<Character> body = FindCharacter(characterDef); body && positionMarkerId.empty())
        scenes.SetCameraFocus(body->Owner(), scrollSmoothness);
}

void ShakeCamera::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("duration", duration);
    fields("strength", strength);
    fields("vibrato", vibrato);
    fields("waitUntilFinished", waitUntilFinished);
}

void ShakeCamera::Act() {
    shake = Tweens::ShakePosition(Camera::Main()->Owner(), duration, {.strength = Vec2(strength), .vibrato = vibrato});
}

void CreateFX::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("fxPrefabName", fxPrefabName, "effect");
    fields("positionMarkerId", positionMarkerId);
    fields("fxPosition", fxPosition);
    fields("offset", offset);
    fields("character", character);
    fields("xRandom", xRandom);
    fields("yRandom", yRandom);
    fields("count", count);
    fields("sortingLayerID", sortingLayerID);
    fields("sortingOrder", sortingOrder);
}

void CreateFX::Validate(Validator& validator) const {
    CheckMarker(validator, positionMarkerId);
}

void CreateFX::Act() {
    const Vec2 position = FindPosition();
    if (IsOrigin(position) || fxPrefabName.empty())
        return;
    for (int made = 0; made < count; ++made)
        FXManager::Instance()->CreateEffect(fxPrefabName, Vec3(position + offset, 0), xRandom, yRandom, sortingLayerID,
                                            sortingOrder);
}

Vec2 CreateFX::FindPosition() const {
    if (!IsOrigin(fxPosition))
        return fxPosition;
    if (Vec2 position; TryFindMarker(positionMarkerId, position))
        return position;
    const Ref<Character> body = FindCharacter(character);
    return body ? body->Owner().Position2D() : Vec2(0);
}

void DeliveryDroneEvent::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("droneEvent", droneEvent);
    fields("positionMarkerId", positionMarkerId);
}

void DeliveryDroneEvent::Validate(Validator& validator) const {
    CheckMarker(validator, positionMarkerId);
}

void DeliveryDroneEvent::Act() {
    if (droneEvent == AppearanceState::Leave) {
        if (DeliveryDrone::instance)
            DeliveryDrone::instance->Leave();
    } else if (Vec2 position; TryFindMarker(positionMarkerId, position)) {
        DeliveryDrone::Create()->Initialize(Vec3(position, 0));
    }
}

}
