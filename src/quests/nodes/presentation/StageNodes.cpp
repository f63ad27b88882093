/*
 * Quest actions that stage a scene: they aim or shake the camera, spawn effects, and bring or send
 * away the delivery drone. Places are authored as marker labels or character definitions and are
 * looked up only when `Act` runs, through the helpers at the top. A place that cannot be found
 * gives no message here; the step that needs it is left out.
 */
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

// Compares squared lengths, which saves a root: 1e-10 is the square of 0.00001, so only points
// closer than that count. (0.001, 0) gives 1e-6 and is a real place.
bool IsOrigin(Vec2 point) {
    constexpr float squaredTolerance = 1e-10f;
    return glm::dot(point, point) < squaredTolerance;
}

// Gives null both for an unset definition and for a character that the manager does not find, so
// callers need one test.
Ref<Character> FindCharacter(const Ref<CharacterDef>& def) {
    return def ? EntityManager::Instance()->GetCharacterByDef(def) : nullptr;
}

// An empty label means that no marker was authored; it fails without a lookup and leaves
// `position` unwritten.
bool TryFindMarker(std::string_view label, Vec2& position) {
    return !label.empty() && SceneManager::Instance()->TryGetPositionByLabel(label, position);
}

}

void SetCameraFocus::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("resetToDefaultCamera", resetToDefaultCamera).Means("gives the camera back to the player");
    fields("autoFocusAroundPlayer", autoFocusAroundPlayer).Means("frames the player and what stands near them");
    fields("positionMarkerId", positionMarkerId).Means("the label of the marker the camera looks at");
    fields("characterDef", characterDef).Means("the character the camera looks at, when no marker is given");
    fields("scrollSmoothness", scrollSmoothness).Means("how gently the camera moves there");
    fields("targetScale", targetScale).Means("half the height of the view, in world units: smaller is closer");
    fields("scaleSmoothness", scaleSmoothness).Means("how gently the camera zooms");
}

void SetCameraFocus::Validate(Validator& validator) const {
    CheckMarker(validator, positionMarkerId);
}

// Resetting wins over framing the player, and both return before the zoom is set, so `targetScale`
// and the smoothness fields do nothing for them.
void SetCameraFocus::Act() {
    SceneManager& scenes = *SceneManager::Instance();
    if (resetToDefaultCamera)
        return scenes.ResetDefaultCamera();
    if (autoFocusAroundPlayer)
        return scenes.AutoFocusAroundPlayer();

    // The zoom is set before a target is looked for, so a node with neither marker nor character
    // changes the zoom alone.
    scenes.SetCameraTargetScale(targetScale, scaleSmoothness);
    // The character is used only when no label was authored. A label that is not found does not
    // fall back to it, and the focus stays as it was.
    if (Vec2 position; TryFindMarker(positionMarkerId, position))
        scenes.SetCameraFocus(position, scrollSmoothness);
    else if (const Ref<Character> body = FindCharacter(characterDef); body && positionMarkerId.empty())
        scenes.SetCameraFocus(body->Owner(), scrollSmoothness);
}

void ShakeCamera::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("duration", duration).Means("seconds of shaking");
    fields("strength", strength).Means("how far the camera shakes, in world units");
    fields("vibrato", vibrato).Means("how often it shakes to and fro");
    fields("waitUntilFinished", waitUntilFinished).Means("the quest goes on only when the shaking ends");
}

void ShakeCamera::Act() {
    // The tween is kept because `IsBusy` asks it whether the shaking still runs. One strength
    // serves both axes: 2.4 becomes (2.4, 2.4).
    shake = Tweens::ShakePosition(Camera::Main()->Owner(), duration, {.strength = Vec2(strength), .vibrato = vibrato});
}

void CreateFX::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("fxPrefabName", fxPrefabName, "effect").Means("the effect, by its name in `Resources/fx`");
    fields("positionMarkerId", positionMarkerId).Means("the label of the marker where it appears");
    fields("fxPosition", fxPosition).Means("where it appears, in world units, when no marker or character is given");
    fields("offset", offset).Means("added to that place");
    fields("character", character).Means("a character at whose feet it appears");
    fields("xRandom", xRandom).Means("up to this far to either side at random, for each copy");
    fields("yRandom", yRandom).Means("up to this far up or down at random");
    fields("count", count).Means("how many copies");
    fields("sortingLayerID", sortingLayerID).Means("the sorting layer it is drawn in; empty keeps the effect's own");
    fields("sortingOrder", sortingOrder).Means("its order within that layer");
}

void CreateFX::Validate(Validator& validator) const {
    CheckMarker(validator, positionMarkerId);
}

// The place is tested before `offset` is added, so an offset alone cannot place an effect. With
// `fxPosition` (2, 0) and offset (3, 1) the effect goes to (5, 1); with nothing but the offset,
// none is made. A count of zero or less makes none either.
void CreateFX::Act() {
    const Vec2 position = FindPosition();
    if (IsOrigin(position) || fxPrefabName.empty())
        return;
    for (int made = 0; made < count; ++made)
        FXManager::Instance()->CreateEffect(fxPrefabName, Vec3(position + offset, 0), xRandom, yRandom, sortingLayerID,
                                            sortingOrder);
}

// Unlike in `SetCameraFocus`, a label that is not found falls through to the character. The origin
// stands for failure, so a marker or character exactly there also yields no effect.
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
    fields("droneEvent", droneEvent).Means("whether the delivery drone comes or goes");
    fields("positionMarkerId", positionMarkerId).Means("the label of the marker where the drone lands");
}

void DeliveryDroneEvent::Validate(Validator& validator) const {
    CheckMarker(validator, positionMarkerId);
}

// Leaving ignores the marker and does nothing when there is no drone. Entering needs a marker that
// can be found, or no drone is created.
void DeliveryDroneEvent::Act() {
    if (droneEvent == AppearanceState::Leave) {
        if (DeliveryDrone::instance)
            DeliveryDrone::instance->Leave();
    } else if (Vec2 position; TryFindMarker(positionMarkerId, position)) {
        DeliveryDrone::Create()->Initialize(Vec3(position, 0));
    }
}

}
