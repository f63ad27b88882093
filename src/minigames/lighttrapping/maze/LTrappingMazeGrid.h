#pragma once

#include "engine/core/Component.h"
#include "engine/render/Tilemap.h"

namespace Brindlecove::Engine {
class RigidBody2D;
class TilemapCollider2D;
}

namespace Brindlecove {

class ShadowCaster2DTileMap;

/// The solid rock that the maze is carved out of. Rooms and armed passage pieces clear the cells that they touch; once
/// all rooms and the way out have done so, the walls get their shadows and faces, and the animals are set down.
class LTrappingMazeGrid : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    void OnContactBegan(const Engine::Contact& contact) override;
    void OnContactStayed(const Engine::Contact& contact) override { OpenPassage(contact); }

    /// Ends the carving, and makes the walls cast shadows as they stand.
    void CreateShadow();

    Engine::Ref<Engine::Tilemap> tilemapMaze;
    /// A wall's front face.
    Engine::Ref<Engine::Tile> wall;
    Engine::Ref<Engine::TilemapCollider2D> tileCollider;
    Engine::Ref<Engine::RigidBody2D> tileRigidibody;
    Engine::Ref<ShadowCaster2DTileMap> shadowCast;
    /// The rooms that have carved their space so far; the way out counts as one.
    int totalRoomsGenerate = 0;

protected:
    void OnBegin() override;

private:
    void CarveRoom(const Engine::Contact& contact);
    void OpenPassage(const Engine::Contact& contact);
    void ClearCells(const Engine::Contact& contact);
    void WallsOnTileMaze();
};

}
