#include "combat/ai/CombatAIAgent.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "characters/movement/AStarPathfinding.h"
#include "characters/movement/MobileObject.h"
#include "characters/states/CharacterStateResolver.h"
#include "combat/damage/Targeting.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "foundation/utilities/Utilities.h"

#include <optional>

namespace Brindlecove {

using namespace Engine;

namespace {

/// Paths end at the centres of cells, so a distance counts as reached this much early.
constexpr float arrivalMargin = 0.8f;
/// An enemy walks in to its attack within a second or two. One that has not begun it by then is kept off, as by the
/// player's body against a wall, and gives its slot back rather than hold it from the others for ever.
constexpr float attackApproachPatience = 4;

}

void CombatAIAgent::Describe(Fields& fields) {
    fields("aiProperties", aiProperties);
}

void CombatAIAgent::OnActivated() {
    character = GetComponent<Character>();
    character->stateResolver->onStateAdded.Add(this, &CombatAIAgent::OnStartedAttackAnimation);
    character->stateResolver->onStateRemoved.Add(this, &CombatAIAgent::OnFinishedAttackAnimation);
}

void CombatAIAgent::OnDeactivated() {
    if (!character || !character->stateResolver)
        return;
    character->stateResolver->onStateAdded.RemoveAll(this);
    character->stateResolver->onStateRemoved.RemoveAll(this);
}

void CombatAIAgent::OnBegin() {
    totalWeights = aiProperties.attackWeight + aiProperties.moveWeight + aiProperties.inactionWeight;
    actionCooldown = GetRandomCooldown();
}

void CombatAIAgent::SetIsOnStandy(bool value) {
    // An attack that has not begun, or has ended but not yet handed its slot back, gives the slot back: kept, it would
    // never be used, and the others could not attack.
    if (state == CombatAIState::MovingToAttack || state == CombatAIState::FinishedAttack)
        EntityManager::Instance()->FinishEnemyAttack(this);
    isOnStandby = value;
    state = CombatAIState::Waiting;
}

void CombatAIAgent::OnFrame() {
    switch (state) {
    case CombatAIState::Waiting:
        WaitForNextChoice();
        break;
    case CombatAIState::MovingToPlayer:
        ReturnToRing();
        break;
    case CombatAIState::MovingToAttack:
        CloseInToAttack();
        break;
    case CombatAIState::MovingAroundPlayer:
        MoveToDistanceFromPlayer(aiProperties.surroundDistance, angleAroundPlayer);
        WaitOnceOnRing();
        break;
    case CombatAIState::Attacking:
        break;
    case CombatAIState::FinishedAttack:
        EntityManager::Instance()->FinishEnemyAttack(this);
        ReturnToRing();
        break;
    }
}

void CombatAIAgent::WaitForNextChoice() {
    if (isOnStandby)
        return;
    if (actionCooldown > 0) {
        actionCooldown -= Time::Delta();
        return;
    }
    PerformRandomAction();
    actionCooldown = GetRandomCooldown();
}

void CombatAIAgent::CloseInToAttack() {
    approachSeconds += Time::Delta();
    if (approachSeconds > attackApproachPatience) {
        EntityManager::Instance()->FinishEnemyAttack(this);
        state = CombatAIState::MovingToPlayer;
        return;
    }
    // An enemy that cannot see the player, as from behind a rock, could not start its attack from there: it comes on
    // until it can.
    if (character->targeting && !character->targeting->target)
        WalkTo(target->Position2D());
    else
        MoveToDistanceFromPlayer(aiProperties.attackDistance);
    if (HasClosedTo(aiProperties.attackDistance))
        character->StartAttack();
}

void CombatAIAgent::ReturnToRing() {
    MoveToDistanceFromPlayer(aiProperties.surroundDistance);
    WaitOnceOnRing();
}

void CombatAIAgent::WaitOnceOnRing() {
    if (HasClosedTo(aiProperties.surroundDistance))
        state = CombatAIState::Waiting;
}

bool CombatAIAgent::HasClosedTo(float distance) const {
    return Distance(Owner().Position2D(), EntityManager::Instance()->PlayerPosition()) < distance + arrivalMargin;
}

CombatAIAction CombatAIAgent::ChooseAction() const {
    const float draw = Random::Value() * totalWeights;
    if (draw < aiProperties.attackWeight)
        return CombatAIAction::Attack;
    if (draw < aiProperties.attackWeight + aiProperties.moveWeight)
        return CombatAIAction::Move;
    return CombatAIAction::DoNothing;
}

void CombatAIAgent::PerformAction(CombatAIAction action) {
    const Ref<EntityManager> entities = EntityManager::Instance();
    if (action == CombatAIAction::Attack && entities->TryEnemyAttack(this)) {
        state = CombatAIState::MovingToAttack;
        approachSeconds = 0;
    } else if (action == CombatAIAction::Move) {
        // The bearing has no sign, so enemies gather above the player.
        const float bearing = std::abs(AngleOf(Owner().Position2D() - entities->PlayerPosition()));
        const float halfWindow = aiProperties.angleDeltaAroundOrbit / 2;
        angleAroundPlayer = bearing + Random::Range(-halfWindow, halfWindow);
        state = CombatAIState::MovingAroundPlayer;
    }
}

float CombatAIAgent::GetRandomCooldown() const {
    return Random::Range(aiProperties.cooldownMin, aiProperties.cooldownMax);
}

void CombatAIAgent::MoveToDistanceFromPlayer(float distance) {
    const Vec2 player = target->Position2D();
    WalkTo(player - Normalized(player - Owner().Position2D()) * distance);
}

void CombatAIAgent::MoveToDistanceFromPlayer(float distance, float angle) {
    const Vec2 player = target->Position2D();
    const Vec2 offset = DirectionOf(angle) * distance;
    const bool inView = Utilities::IsInCameraBounds(Vec3(player + offset, 0), *Camera::Main(), 0);
    WalkTo(inView ? player + offset : player - offset);
}

void CombatAIAgent::WalkTo(Vec2 destination) const {
    MobileObject& mover = *character->characterMovement;
    AStarGrid& grid = *mover.pathfinder->grid;
    // A place inside a rock leads the path to whichever free cell is nearest to it, which may lie on the rock's far
    // side from the player or be the cell that the enemy stands in.
    if (const Node* goal = grid.NodeFromWorldPoint(destination); !goal || goal->isSolid)
        destination = FreePlaceBesidePlayer(grid);
    // No path leads to the cell that the enemy stands in, and that cell's far side may be out of reach of the player.
    if (grid.NodeFromWorldPoint(destination) == grid.NodeFromWorldPoint(Owner().Position2D()))
        mover.MoveToPosition(destination);
    else
        mover.PathfindToPosition(destination);
}

Vec2 CombatAIAgent::FreePlaceBesidePlayer(AStarGrid& grid) const {
    // A player pressed against a rock may stand in one of its cells, and then a free cell next to it serves.
    const Vec2 player = target->Position2D();
    const Node* cell = grid.NodeFromWorldPoint(player);
    if (!cell || !cell->isSolid)
        return player;
    std::optional<Vec2> nearest;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const Node* next = grid.NodeAt(cell->posX + dx, cell->posY + dy);
            if (!next || next->isSolid)
                continue;
            const Vec2 centre = grid.WorldPointFromNode(*next);
            if (!nearest || Distance(centre, player) < Distance(*nearest, player))
                nearest = centre;
        }
    }
    return nearest.value_or(player);
}

void CombatAIAgent::OnStartedAttackAnimation(const std::string& animation) {
    if (animation == CharacterStateIds::attack && state == CombatAIState::MovingToAttack)
        state = CombatAIState::Attacking;
}

void CombatAIAgent::OnFinishedAttackAnimation(const std::string& animation) {
    if (animation == CharacterStateIds::attack)
        state = CombatAIState::FinishedAttack;
}

}
