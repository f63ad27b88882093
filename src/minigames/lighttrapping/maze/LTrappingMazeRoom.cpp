/*
 * Turns a room's place in the tree into physical objects. Each room with a connectedTo lays a
 * trigger line to that room's centre, and the passage pieces it crosses arm themselves for the
 * maze grid to open. The exit room instead switches on its first child, which carves the way out.
 */
#include "minigames/lighttrapping/maze/LTrappingMazeRoom.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/help/MinigameHelpAction.h"
#include "minigames/help/MinigameHelpManager.h"
#include "minigames/lighttrapping/LTrappingManager.h"

namespace Brindlecove {

using namespace Engine;

void LTrappingMazeRoom::Describe(Fields& fields) {
    fields("exitLight", exitLight);
    fields("exitTrigger", exitTrigger);
}

void LTrappingMazeRoom::Validate(Validator& validator) const {
    validator.Require(Owner().Tag() == roomTag && Owner().ChildCount() > 0 && Owner().Child(0).Tag() == roomTag,
                      "a room and its first child must be tagged \"MazeRoom\", or the maze is never complete");
    validator.Require(exitLight && exitTrigger, "needs an exit light and an exit trigger");
    validator.Require(static_cast<bool>(GetComponentInChildren<MinigameHelpAction>()), "needs a hint");
}

void LTrappingMazeRoom::OnBegin() {
    exitGenerator = Owner().Child(0);
    // Off in each room at first, so that only the exit room's child, switched on again in
    // OpenExit, touches the rock and is counted.
    exitGenerator->SetActive(false);
    CreatePath();
    if (isExit)
        OpenExit();
    else
        Destroy(exitTrigger);

    actionHelp = GetComponentInChildren<MinigameHelpAction>();
    actionHelp->SetActionName(fmt::format("room_{}", id));
    MinigameHelpManager::Instance()->actions.push_back(actionHelp);
    LTrappingManager::Instance()->rooms.emplace_back(Owner());
}

void LTrappingMazeRoom::CreatePath() {
    // The exit room is the root of the tree and has no link to lay.
    if (connectedTo)
        CreateRayPath();
}

void LTrappingMazeRoom::CreateRayPath() {
    lineConnect = CreateObject("ray_" + Owner().Name());
    // Tagged before the collider is added, since the pieces check the tag when the line enters
    // them.
    lineConnect->SetTag(std::string(linkTag));
    RigidBody2D& body = *lineConnect->AddComponent<RigidBody2D>();
    body.mass = 0;
    body.gravityScale = 0;
    SetEdgeCollider();
}

void LTrappingMazeRoom::SetEdgeCollider() {
    EdgeCollider2D& edge = *lineConnect->AddComponent<EdgeCollider2D>();
    // The link has no parent and is not moved, so world positions serve as its points.
    edge.SetPoints({Owner().Position2D(), connectedTo->Owner().Position2D()});
    edge.SetTrigger(true);
}

// The lower piece is found by index and name together: it must be the third child and be called
// "Path_Down", or it stays.
void LTrappingMazeRoom::OpenExit() {
    constexpr int lowerPiece = 2;
    Instantiate(exitLight, exitGenerator->Position(), FromEuler(Vec3(0)));
    exitGenerator->SetActive(true);
    exitGenerator->GetComponent<BoxCollider2D>()->SetEnabled(true);
    // No link crosses this piece, so it would stay solid and bar the way out.
    if (Owner().ChildCount() > lowerPiece && Owner().Child(lowerPiece).Name() == "Path_Down")
        Destroy(Owner().Child(lowerPiece));
}

void LTrappingMazeRoomChildren::OnBegin() {
    GetComponent<SpriteRenderer>()->SetEnabled(false);
}

// Only arms the piece. The maze grid clears the cells at its next contact with it and lowers the
// flag again.
void LTrappingMazeRoomChildren::OnAreaEntered(Collider2D& other) {
    if (other.Owner().Tag() == LTrappingMazeRoom::linkTag)
        canDestroy = true;
}

}
