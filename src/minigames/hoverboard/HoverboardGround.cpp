/*
 * Keeps road under the view by laying tiles in front and removing them behind. The spawner moves
 * along with its newest tile, and once the reference point has passed it, it steps on by one tile
 * width. Tiles that carry the ground controller destroy themselves behind the left limit. Both
 * tests compare x alone, so the road grows to the right.
 */
#include "minigames/hoverboard/HoverboardGround.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove {

using namespace Engine;

void HoverboardSpawnGroundController::Describe(Fields& fields) {
    fields("groundObject", groundObject);
    fields("spawnPositionRef", spawnPositionRef);
}

void HoverboardSpawnGroundController::Validate(Validator& validator) const {
    const Ref<SpriteRenderer> picture = groundObject ? groundObject->GetComponent<SpriteRenderer>() : nullptr;
    validator.Require(picture && picture->sprite, "groundObject needs a picture on its root");
}

void HoverboardSpawnGroundController::OnBegin() {
    groundWidth = groundObject->GetComponent<SpriteRenderer>()->Bounds().Width();
}

void HoverboardSpawnGroundController::OnFrame() {
    // With tiles 20 wide and the spawner at 0, a point at 3 makes it step to 20 and lay a tile
    // there; it then rests until the point is beyond 20. One frame lays at most one tile.
    if (Owner().Position().x >= spawnPositionRef->Position().x)
        return;
    Owner().SetPosition(Owner().Position() + Vec3(groundWidth, 0, 0));
    Instantiate(groundObject, Owner().Position(), FromEuler(Vec3(0)));
}

void HBGetSize::OnBegin() {
    // The base call measures the tile. Without it groundWidth would stay 0 and a lagging spawner
    // would pile tiles on one spot.
    HoverboardSpawnGroundController::OnBegin();
    const Vec2 size = GetComponent<SpriteRenderer>()->Bounds().Size();
    Log::Info("{} is {} wide and {} high", Owner().Name(), size.x, size.y);
}

void HoverboardGroundController::OnBegin() {
    leftLimit = FindObject("LeftColliderControl");
}

void HoverboardGroundController::OnFrame() {
    if (Owner().Position().x < leftLimit->Position().x)
        Destroy(Owner());
}

}
