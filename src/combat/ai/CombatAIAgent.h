#pragma once

#include "combat/ai/AIProperties.h"
#include "engine/core/Component.h"

#include <string>

namespace Brindlecove {

class AStarGrid;
class Character;

enum class CombatAIAction { Move, Attack, DoNothing };

enum class CombatAIState { Waiting, MovingToPlayer, MovingToAttack, MovingAroundPlayer, Attacking, FinishedAttack };

/// Drives an enemy in a fight. After each short wait it chooses, by weight, to attack, to move along its ring around
/// the player or to do nothing. An attack needs one of the entity manager's slots, so most enemies circle while a few
/// strike.
class CombatAIAgent : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsOnStandy() const { return isOnStandby; }
    /// Either value sends the agent back to waiting. An attack that has not begun, or has just ended, gives its slot
    /// back.
    void SetIsOnStandy(bool value);
    CombatAIState State() const { return state; }

    CombatAIAction ChooseAction() const;
    void PerformAction(CombatAIAction action);
    void PerformRandomAction() { PerformAction(ChooseAction()); }
    float GetRandomCooldown() const;

    /// Walks to that distance from the player, on its own side.
    void MoveToDistanceFromPlayer(float distance);
    /// Walks to that bearing from the player or, when the place is out of view, to the opposite one.
    void MoveToDistanceFromPlayer(float distance, float angle);

    void OnStartedAttackAnimation(const std::string& animation);
    void OnFinishedAttackAnimation(const std::string& animation);

    // The entity manager sets these two.
    AIProperties aiProperties;
    Engine::Ref<Engine::SceneObject> target;

protected:
    void OnActivated() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    void WaitForNextChoice();
    void CloseInToAttack();
    void ReturnToRing();
    void WaitOnceOnRing();
    void WalkTo(Engine::Vec2 destination) const;
    Engine::Vec2 FreePlaceBesidePlayer(AStarGrid& grid) const;
    bool HasClosedTo(float distance) const;

    float totalWeights = 0;
    Engine::Ref<Character> character;
    bool isOnStandby = false;
    CombatAIState state = CombatAIState::Waiting;
    float actionCooldown = 0;
    float angleAroundPlayer = 0;
    /// How long the agent has been walking in to the attack that it holds a slot for.
    float approachSeconds = 0;
};

}
