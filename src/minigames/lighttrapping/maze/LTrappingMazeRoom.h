#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

class MinigameHelpAction;

/// Where a room stands while the maze's tree grows.
enum class MazeRoomState {
    None,         ///< Not beside the tree yet.
    Eligible,     ///< Beside the tree, but not in it.
    Preferential, ///< The walk is stepping on it.
    Connected,
};

/// One room of the maze. Its edge collider winds through the cells of its floor, which carves them, and its box is the
/// area in which animals count as being inside. Its first child carves the way out if this is the exit room.
class LTrappingMazeRoom : public Engine::Component {
public:
    static constexpr std::string_view roomTag = "MazeRoom";
    static constexpr std::string_view linkTag = "MazeLine";

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    MazeRoomState state = MazeRoomState::None;
    bool isExit = false;
    int id = -1;
    /// The column from the left and the row from the top.
    Engine::Vec2i gridPosition{0};
    /// The next room on the way to the exit.
    Engine::Ref<LTrappingMazeRoom> connectedTo;
    /// Those that exist of the rooms below, above, to the left and to the right, in this order.
    std::vector<Engine::Ref<LTrappingMazeRoom>> adjacentsMazeRooms;
    /// The animals enter and remove themselves.
    std::vector<Engine::Ref<Engine::SceneObject>> animalsInRoom;
    Engine::Ref<Engine::Template> exitLight;
    Engine::Ref<Engine::SceneObject> exitTrigger;
    /// An unseen line to `connectedTo`, which arms the passage pieces that it crosses.
    Engine::Ref<Engine::SceneObject> lineConnect;
    Engine::Ref<Engine::SceneObject> exitGenerator;
    Engine::Ref<MinigameHelpAction> actionHelp;

protected:
    void OnBegin() override;

private:
    void CreatePath();
    void CreateRayPath();
    void SetEdgeCollider();
    void OpenExit();
};

/// A passage piece: it lies in the wall between its room and a neighbour, and opens the wall if a link crosses it.
class LTrappingMazeRoomChildren : public Engine::Component {
public:
    void OnAreaEntered(Engine::Collider2D& other) override;

    bool canDestroy = false;

protected:
    void OnBegin() override;
};

}
