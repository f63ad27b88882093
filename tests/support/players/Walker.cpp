#include "support/players/Walker.h"

#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "characters/movement/AStarPathfinding.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/OnScreenControls.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/scenes/SceneManager.h"
#include "foundation/scenes/TransitionTriggerArea.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "support/players/Seat.h"
#include "ui/hud/TouchTracker.h"
#include "world/props/BreakableProp.h"
#include "world/props/PushableProp.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

WalkBy WayOfWalking(Device device) {
    if (device == Device::Touch)
        return WalkBy::OnScreenStick;
    return device == Device::Gamepad ? WalkBy::Stick : WalkBy::Keys;
}

/// How near an exit that the goal does not lie in the route may lead, between cell centres.
constexpr float exitBerth = 1.9f;

/// The free cells from which the player might brush an exit that the goal does not lie in.
std::vector<Node*> CellsAtOtherExits(Vec2 goal) {
    const SceneManager& scenes = *SceneManager::Instance();
    AStarGrid& grid = *scenes.worldGrid;
    std::vector<Node*> cells;
    for (const Ref<TransitionTriggerArea>& exit : scenes.transitionTriggers) {
        const Vec2 center = exit->Owner().Position2D();
        if (Distance(center, goal) < exitBerth)
            continue;
        for (const Node& node : grid.Nodes()) {
            if (!node.isSolid && Distance(center, grid.WorldPointFromNode(node)) < exitBerth)
                cells.push_back(grid.NodeAt(node.posX, node.posY));
        }
    }
    return cells;
}

/// The free cells that a crate or a pot stands in the way of. The grid does not know them, since they come and go.
std::vector<Node*> CellsAtProps() {
    constexpr float berth = 0.95f;
    AStarGrid& grid = *SceneManager::Instance()->worldGrid;
    std::vector<Vec2> props;
    for (const Ref<BreakableProp>& prop : FindComponents<BreakableProp>())
        props.push_back(prop->Owner().Position2D());
    for (const Ref<PushableProp>& prop : FindComponents<PushableProp>())
        props.push_back(prop->Owner().Position2D());
    std::vector<Node*> cells;
    for (const Node& node : grid.Nodes()) {
        const auto isNear = [&](Vec2 prop) { return Distance(prop, grid.WorldPointFromNode(node)) < berth; };
        if (!node.isSolid && std::ranges::any_of(props, isNear))
            cells.push_back(grid.NodeAt(node.posX, node.posY));
    }
    return cells;
}

/// Where a route from the player begins. An obstacle that fills only part of a cell makes the whole cell solid, and a
/// player pressed against it may stand in that cell, from which the way out may lead through the obstacle: the route
/// then begins in the free cell beside it that is nearest the player.
Vec2 RouteStart(Vec2 position) {
    AStarGrid& grid = *SceneManager::Instance()->worldGrid;
    Node* own = grid.NodeFromWorldPoint(position);
    if (!own || !own->isSolid)
        return position;
    std::vector<Node*> neighbours;
    grid.GetNeighboringNodes(*own, neighbours);
    std::erase_if(neighbours, [](const Node* cell) { return cell->isSolid; });
    if (neighbours.empty())
        return position;
    const auto distance = [&](const Node* cell) { return Distance(Vec2(grid.WorldPointFromNode(*cell)), position); };
    return grid.WorldPointFromNode(*std::ranges::min(neighbours, {}, distance));
}

/// Where a player who stands within the berth of an exit that the goal does not lie in steps out to: straight away
/// from its middle. The free cells beside such a player may lie along the exit's edge, and the keys steer in eight
/// directions only, so a way that begins along the edge may cut into the exit. The player stays where there is no
/// free cell straight out.
Vec2 StepAwayFromExits(Vec2 position, Vec2 goal) {
    // Past the berth by half a cell's diagonal, so that the cell of the point lies outside it too.
    constexpr float stepOut = exitBerth + 0.75f;
    const SceneManager& scenes = *SceneManager::Instance();
    AStarGrid& grid = *scenes.worldGrid;
    for (const Ref<TransitionTriggerArea>& exit : scenes.transitionTriggers) {
        const Vec2 center = exit->Owner().Position2D();
        if (Distance(center, goal) < exitBerth || Distance(center, position) >= exitBerth || position == center)
            continue;
        const Vec2 out = center + stepOut * Normalized(position - center);
        const Node* cell = grid.NodeFromWorldPoint(out);
        return cell && !cell->isSolid ? out : position;
    }
    return position;
}

/// The centres of the cells on the way, and then the goal itself; the next stop is the last.
std::vector<Vec2> PlanRoute(Vec2 position, Vec2 goal) {
    AStarPathfinding& pathfinder = *SceneManager::Instance()->pathfinder;
    std::vector<Node*> avoided = CellsAtOtherExits(goal);
    std::ranges::copy(CellsAtProps(), std::back_inserter(avoided));
    for (Node* cell : avoided)
        cell->isSolid = true;
    std::vector<Vec2> route;
    const Vec2 out = StepAwayFromExits(position, goal);
    const Vec2 start = RouteStart(out);
    for (const Node* node : pathfinder.FindPath(start, goal))
        route.emplace_back(pathfinder.WorldPointFromNode(*node));
    for (Node* cell : avoided)
        cell->isSolid = false;

    if (!route.empty())
        route.pop_back();
    route.push_back(goal);
    if (start != out)
        route.insert(route.begin(), start);
    if (out != position)
        route.insert(route.begin(), out);
    std::ranges::reverse(route);
    return route;
}

}

Walker::Walker(HeadlessGame& game, Hands& hands, WalkBy means, Gamepad* gamepad)
    : game(game), hands(hands), means(means),
      gamepad(means == WalkBy::Stick && !gamepad ? &hands.PlugInGamepad() : gamepad) {}

Walker::Walker(const Seat& seat) : Walker(seat.game, seat.hands, WayOfWalking(seat.device), seat.pad) {}

bool Walker::WalkTo(Vec2 goal, float within, float timeLimit) {
    const Ref<SceneObject> player = StartedGame::Player().Owner();
    const auto isDone = [&] {
        return !player || SceneManager::Instance()->IsLoading() || Distance(player->Position2D(), goal) <= within;
    };
    const float deadline = Time::UnscaledNow() + timeLimit;
    // Paths from neighbouring cells can lead through each other, so a route is kept for as long as it gets on.
    constexpr float patience = 1;
    constexpr float nearEnough = 0.45f;
    // Scenery may stand between two free cells, where the grid sees none: a player who stops short steps aside.
    constexpr float stuckSeconds = 0.5f;
    constexpr float sidestepSeconds = 0.3f;
    std::vector<Vec2> route;
    float replanAt = 0;
    float checkAt = Time::UnscaledNow() + stuckSeconds;
    Vec2 checkedPosition = player->Position2D();
    float sidestepUntil = 0;
    float sidestepTurn = 90;
    while (!isDone() && Time::UnscaledNow() < deadline) {
        const Vec2 position = player->Position2D();
        if (Time::UnscaledNow() >= replanAt) {
            route = PlanRoute(position, goal);
            replanAt = Time::UnscaledNow() + patience;
        }
        if (route.size() > 1 && Distance(position, route.back()) < nearEnough) {
            route.pop_back();
            replanAt = Time::UnscaledNow() + patience;
        }
        const Vec2 direction = Normalized(route.back() - position);
        if (Time::UnscaledNow() >= checkAt) {
            constexpr float stillness = 0.05f;
            if (Distance(position, checkedPosition) < stillness) {
                sidestepUntil = Time::UnscaledNow() + sidestepSeconds;
                sidestepTurn = -sidestepTurn;
            }
            checkedPosition = position;
            checkAt = Time::UnscaledNow() + stuckSeconds;
        }
        Steer(Time::UnscaledNow() < sidestepUntil ? Rotated(direction, sidestepTurn) : direction);
    }
    const bool arrived = isDone();
    Steer(Vec2(0));
    return arrived;
}

void Walker::Steer(Vec2 direction) {
    const auto frame = Time::FrameCount();
    if (means == WalkBy::Keys)
        SteerByKeys(direction);
    else if (means == WalkBy::Stick)
        hands.Tilt(gamepad->leftStick, direction);
    else
        SteerByFinger(direction);
    if (Time::FrameCount() == frame)
        game.Step();
}

void Walker::SteerByKeys(Vec2 direction) {
    // Low, so that the player sidesteps a corner rather than pressing flat against it.
    constexpr float threshold = 0.2f;
    for (const auto& [key, share] :
         {std::pair{Key::D, direction.x}, {Key::A, -direction.x}, {Key::W, direction.y}, {Key::S, -direction.y}}) {
        const bool isDown = GetSystem<InputSystem>().GetKeyboard()[key].IsPressed();
        if (share > threshold && !isDown)
            hands.Press(key);
        else if (share <= threshold && isDown)
            hands.Release(key);
    }
}

void Walker::SteerByFinger(Vec2 direction) {
    if (direction == Vec2(0)) {
        if (std::exchange(isFingerDown, false))
            hands.LiftFinger();
        return;
    }
    const Camera& camera = *Camera::Main();
    const Vec2 middleOfScreen = camera.WorldToScreenPoint(camera.View().Center());
    // A finger that comes down before the HUD is there steers nothing, however long it stays.
    const Ref<SceneObject> touched = EventSystem::Current().ObjectAt(middleOfScreen);
    if (!isFingerDown && !(touched && touched->GetComponent<UI::OnScreenControls::TouchTracker>()))
        return;

    constexpr float reach = 3;
    Vec2 start = middleOfScreen;
    Vec2 finger = camera.WorldToScreenPoint(StartedGame::Player().actionOrigin->Position2D() + reach * direction);
    if (means == WalkBy::OnScreenStick) {
        // The stick comes up with the first touch.
        if (!FindComponent<OnScreenStick>())
            hands.Touch(middleOfScreen);
        start = ScreenPointOf(FindComponent<OnScreenStick>()->Owner());
        finger = start + reach * camera.PixelsPerUnit() * direction;
    }
    if (!std::exchange(isFingerDown, true))
        hands.PutFinger(start);
    hands.PutFinger(finger);
}

}
