/*
 * Builds the room grid and joins it into a tree by a random walk that begins at the exit. The walk
 * only records links in connectedTo; the rooms turn these into lines that open passages. Animals
 * come later, when the maze grid has been carved and calls back for them.
 */
#include "minigames/lighttrapping/maze/LTrappingMazeGenerator.h"

#include "engine/Engine.h"
#include "minigames/framework/Draws.h"
#include "minigames/lighttrapping/LTrappingAnimalController.h"
#include "minigames/lighttrapping/LTrappingManager.h"
#include "minigames/lighttrapping/maze/LTrappingMazeRoom.h"

namespace Brindlecove {

using namespace Engine;

namespace {

using Rooms = std::vector<LTrappingMazeGenerator::Room>;

// Takes the list by value, so filtering leaves the caller's list whole and the result does not
// change when states do.
Rooms InState(Rooms rooms, MazeRoomState state) {
    std::erase_if(rooms, [state](const auto& room) { return room->state != state; });
    return rooms;
}

}

void LTrappingMazeGenerator::OnBegin() {
    const LTrappingConfig& config = *LTrappingManager::Instance()->config;
    mazeLenght = config.mazeLenght;
    roomPrefab = config.roomPrefab;
    initialRoomsPosition = config.initialRoomsPosition;
    distanceBetweenRooms = config.distanceBetweenRooms;
    animalsPrefabs = config.animals;
    if (mazeLenght.x <= 0 || mazeLenght.y <= 0)
        return;

    // Each step needs the one before: the exit is picked among the rooms, and the walk follows the
    // neighbour lists. The rooms read id, isExit and connectedTo in their own OnBegin, so all must
    // be set by then.
    CreateRooms();
    DefineExit();
    DefineAdjacentRoom();
    NextPathRoom(currentRoom);
}

void LTrappingMazeGenerator::CreateRooms() {
    for (int y = 0; y < mazeLenght.y; ++y) {
        for (int x = 0; x < mazeLenght.x; ++x) {
            // Rows grow downward, hence the minus. From (-6, 3) with a spacing of (4, 3), column 2
            // of row 1 lies at (2, 0); in a maze 5 wide its id is 7.
            const Vec2 position = initialRoomsPosition + Vec2(distanceBetweenRooms * Vec2i(x, -y));
            const Room room = Instantiate(roomPrefab, Vec3(position, 0))->GetComponent<LTrappingMazeRoom>();
            room->Owner().SetName(fmt::format("mazeRoom_{}-{}", x, y));
            room->gridPosition = {x, y};
            room->id = y * mazeLenght.x + x;
            mazeRooms.push_back(room);
        }
    }
}

void LTrappingMazeGenerator::DefineExit() {
    exitPosition = {Random::Range(0, mazeLenght.x), mazeLenght.y - 1};
    currentRoom = exitRoom = GetRoom(exitPosition);
    exitRoom->isExit = true;
    exitRoom->state = MazeRoomState::Connected;
}

void LTrappingMazeGenerator::DefineAdjacentRoom() {
    for (const Room& room : mazeRooms) {
        for (const Vec2i& step : {Vec2i(0, 1), Vec2i(0, -1), Vec2i(-1, 0), Vec2i(1, 0)}) {
            if (const Room neighbour = GetRoom(room->gridPosition + step))
                room->adjacentsMazeRooms.push_back(neighbour);
        }
    }
}

LTrappingMazeGenerator::Room LTrappingMazeGenerator::GetRoom(Vec2i position) const {
    return FirstWhere(mazeRooms, [position](const Room& room) { return room->gridPosition == position; });
}

// Each call moves one room into the tree for good, so the recursion ends after as many calls as
// there are rooms: 15 for a 5 by 3 maze.
void LTrappingMazeGenerator::NextPathRoom(Room room) {
    // The room must stop being Eligible before the list is rebuilt below, or it could be picked
    // again as the start of a branch.
    room->state = MazeRoomState::Preferential;
    for (const Room& neighbour : InState(room->adjacentsMazeRooms, MazeRoomState::None))
        neighbour->state = MazeRoomState::Eligible;
    UpdateEligebleRoomsList();
    room->state = MazeRoomState::Connected;
    previousRoom = room;

    if (const Rooms ahead = InState(room->adjacentsMazeRooms, MazeRoomState::Eligible); !ahead.empty()) {
        const Room next = Random::Pick(ahead);
        next->connectedTo = room;
        NextPathRoom(next);
    } else if (!allEligibleRooms.empty()) {
        // A dead end: a new branch starts somewhere beside the tree.
        const Room next = Random::Pick(allEligibleRooms);
        // There is at least one, because a room becomes Eligible only through a neighbour that
        // then turns Connected. With several, the order of the neighbour list decides: below,
        // above, left, right.
        next->connectedTo = InState(next->adjacentsMazeRooms, MazeRoomState::Connected).front();
        NextPathRoom(next);
    }
}

void LTrappingMazeGenerator::UpdateEligebleRoomsList() {
    allEligibleRooms = InState(mazeRooms, MazeRoomState::Eligible);
}

// Each animal lands up to 1.2 units from the centre of its room on either axis. Rooms are drawn
// independently, so several animals may share one.
void LTrappingMazeGenerator::GenerateAnimalsInRooms() {
    constexpr float scatter = 1.2f;
    LTrappingManager& manager = *LTrappingManager::Instance();
    for (const Ref<Template>& prefab : animalsPrefabs) {
        const Ref<SceneObject> animal = Instantiate(prefab);
        Vec2 position = mazeRooms.at(GetIndexRoom())->Owner().Position2D();
        position.x += Random::Range(-scatter, scatter);
        position.y += Random::Range(-scatter, scatter);
        animal->SetPosition(Vec3(position, 0));
        animal->GetComponent<LTrappingAnimalController>()->OnCreate(exitRoom);
        manager.animalsInMiniGame.push_back(animal);
    }
    manager.gameInitialized = true;
}

// A draw can succeed only if the maze has a room besides the exit.
int LTrappingMazeGenerator::GetIndexRoom() const {
    return DrawUntil([this] { return Random::Range(0, Count(mazeRooms)); },
                     [this](int index) { return !mazeRooms.at(index)->isExit; });
}

}
