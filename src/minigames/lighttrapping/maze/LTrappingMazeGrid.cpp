/*
 * Turns physics contacts into holes in the tilemap. Rooms and the way out carve as they first
 * touch the rock, while passage pieces carve once a link has armed them. A count of the carvers
 * tells when the last has arrived, and that contact then builds the shadows, sets down the animals
 * and dresses the walls.
 */
#include "minigames/lighttrapping/maze/LTrappingMazeGrid.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Contact.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/lighttrapping/LTrappingManager.h"
#include "minigames/lighttrapping/maze/LTrappingMazeGenerator.h"
#include "minigames/lighttrapping/maze/LTrappingMazeRoom.h"
#include "minigames/lighttrapping/maze/ShadowCaster2DTileMap.h"

namespace Brindlecove {

using namespace Engine;

namespace {

template <class T>
void DisableIfPresent(const SceneObject& object) {
    if (const Ref<T> component = object.GetComponent<T>())
        component->SetEnabled(false);
}

}

void LTrappingMazeGrid::Describe(Fields& fields) {
    fields("wall", wall);
}

void LTrappingMazeGrid::Validate(Validator& validator) const {
    validator.Require(GetComponent<Tilemap>() && GetComponent<TilemapCollider2D>() && GetComponent<RigidBody2D>() &&
                          GetComponent<ShadowCaster2DTileMap>(),
                      "needs a tilemap with its collider, body and shadow caster beside it");
    validator.Require(static_cast<bool>(wall), "needs a wall tile");
}

void LTrappingMazeGrid::OnBegin() {
    tilemapMaze = GetComponent<Tilemap>();
    tileCollider = GetComponent<TilemapCollider2D>();
    tileRigidibody = GetComponent<RigidBody2D>();
    shadowCast = GetComponent<ShadowCaster2DTileMap>();
}

void LTrappingMazeGrid::OnContactBegan(const Contact& contact) {
    if (contact.Other().Tag() == LTrappingMazeRoom::roomTag)
        CarveRoom(contact);
    OpenPassage(contact);
}

void LTrappingMazeGrid::CarveRoom(const Contact& contact) {
    const SceneObject& carver = contact.Other();
    ClearCells(contact);
    // The carver has done its work: without its edge collider it does not touch the rock again and
    // is not counted twice. A room keeps its box, which marks its area for the animals; the way
    // out has no room component and loses its box too.
    DisableIfPresent<SpriteRenderer>(carver);
    DisableIfPresent<EdgeCollider2D>(carver);
    if (!carver.GetComponent<LTrappingMazeRoom>())
        DisableIfPresent<BoxCollider2D>(carver);

    const LTrappingManager& manager = *LTrappingManager::Instance();
    // The way out adds one to the rooms. With a RoomCount of 15, the first 15 contacts return here
    // and the 16th goes on, whichever carver it belongs to.
    if (++totalRoomsGenerate <= manager.config->RoomCount())
        return;
    totalRoomsGenerate = 0;
    CreateShadow();
    manager.mazeGenerator->GenerateAnimalsInRooms();
    WallsOnTileMaze();
}

// Also called while a contact lasts, because a link may arm the piece after it first touched the
// rock. Taking the flag down as it is read makes the piece carve once.
void LTrappingMazeGrid::OpenPassage(const Contact& contact) {
    const Ref<LTrappingMazeRoomChildren> piece = contact.Other().GetComponent<LTrappingMazeRoomChildren>();
    if (!piece || !std::exchange(piece->canDestroy, false))
        return;
    ClearCells(contact);
    DisableIfPresent<SpriteRenderer>(piece->Owner());
    DisableIfPresent<BoxCollider2D>(piece->Owner());
}

void LTrappingMazeGrid::ClearCells(const Contact& contact) {
    for (const ContactPoint& touched : contact.points)
        tilemapMaze->SetTile(tilemapMaze->WorldToCell(touched.point), {});
}

void LTrappingMazeGrid::CreateShadow() {
    tileRigidibody->bodyType = BodyType::Kinematic;
    // Must come before Generate, which reads the outlines of the composite collider.
    tileCollider->usedByComposite = true;
    shadowCast->Generate();
}

void LTrappingMazeGrid::WallsOnTileMaze() {
    const CellRange cells = tilemapMaze->CellBounds();
    for (int y = cells.min.y; y < cells.max.y; ++y) {
        for (int x = cells.min.x; x < cells.max.x; ++x) {
            // A tile with nothing below it shows its face: with rock at y = 4 and a gap at y = 3,
            // the tile at 4 becomes a wall. The cell stays filled, so the scan order does not
            // matter.
            if (tilemapMaze->HasTile({x, y}) && !tilemapMaze->HasTile({x, y - 1}))
                tilemapMaze->SetTile({x, y}, wall);
        }
    }
}

}
