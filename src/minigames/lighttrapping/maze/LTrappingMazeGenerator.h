#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

class LTrappingMazeRoom;

/// Lays out a new maze: a grid of rooms with the exit in its bottom row, joined by a random walk from the exit so that
/// each room has exactly one way there. The rooms then carve themselves out of the `LTrappingMazeGrid`.
class LTrappingMazeGenerator : public Engine::Component {
public:
    using Room = Engine::Ref<LTrappingMazeRoom>;

    /// By column and row; none outside the grid.
    Room GetRoom(Engine::Vec2i position) const;
    /// Takes the room into the tree and walks on, until every room is in it.
    void NextPathRoom(Room room);
    /// Sets the animals down anywhere but in the exit room, which starts the game.
    void GenerateAnimalsInRooms();

    std::vector<Engine::Ref<Engine::Template>> animalsPrefabs;
    Engine::Ref<Engine::Template> roomPrefab;
    /// Row by row from the top left, so a room's index is its id.
    std::vector<Room> mazeRooms;
    std::vector<Room> allEligibleRooms;
    /// Where the walk starts.
    Room currentRoom;
    /// Where the walk stood last.
    Room previousRoom;
    Room exitRoom;
    Engine::Vec2i mazeLenght{5, 3};
    Engine::Vec2i exitPosition{0};
    Engine::Vec2 initialRoomsPosition{-6, 3};
    Engine::Vec2i distanceBetweenRooms{0};

protected:
    void OnBegin() override;

private:
    void CreateRooms();
    void DefineExit();
    void DefineAdjacentRoom();
    void UpdateEligebleRoomsList();
    int GetIndexRoom() const;
};

}
