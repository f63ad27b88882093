#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Brindlecove::Engine {
class Sprite;
class SpriteRenderer;
}

namespace Brindlecove {

class QuestEventNode;
class ResourceItemDef;
class SkillDef;

/// What the player must do inside a trigger; with `None`, walking in is enough.
enum class ObjectiveActionType { None, ContextAction, UseItem, UseSkill };

/// A marked spot of the world at which an objective is met. One that asks for an action becomes the character input
/// manager's target while the player stands inside, and that manager calls `OnPlayerEntered` when the action is done.
class ObjectiveTrigger : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows or hides the marker at once. Arming takes a frame, so a player who already stands here does not meet an
    /// objective that walking in meets; one that asks for an action still takes them as inside (`OnAreaStayed`).
    void SetActive(bool setActive);
    /// Meets the objective: the trigger goes, and its node exits.
    virtual void OnPlayerEntered();
    /// Takes the trigger out of the world without meeting its objective.
    void Dismiss();

    void OnAreaEntered(Engine::Collider2D& other) override;
    /// A player who already stood here when the trigger was armed is taken as inside, once nothing else is their
    /// target.
    void OnAreaStayed(Engine::Collider2D& other) override;
    void OnAreaExited(Engine::Collider2D& other) override;

    /// The triggers that are in the world and active, armed or not, kept as they come and go, so that looking for one
    /// under a pointer does not walk the whole scene.
    static const std::vector<Engine::Ref<ObjectiveTrigger>>& InWorld();

    Engine::Ref<QuestEventNode> questNode;
    bool active = false;
    ObjectiveActionType actionType = ObjectiveActionType::None;
    /// Shown on the action button while the player stands inside.
    Engine::Ref<Engine::Sprite> actionSprite;
    Engine::Ref<ResourceItemDef> itemToUse;
    Engine::Ref<SkillDef> skillToUse;
    Engine::Ref<Engine::Collider2D> Collider;
    /// It was placed where a person stood. The pictures stand tall on their feet, so a player in front of or behind
    /// the person, whose picture overlaps theirs, may have their feet outside the ring and still plainly be at them:
    /// such a player is inside, as far as an action goes.
    bool atPerson = false;

protected:
    /// Leaves the trigger disarmed. An override calls this one.
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    /// A trigger that goes with its scene, the player still inside, takes back what it asked of the interface.
    void OnRemoved() override;
    /// Follows a player who stands against the person without their feet in the ring.
    void OnFixedStep() override;

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;

private:
    Engine::Routine ArmNextFrame();
    bool ReactsTo(const Engine::Collider2D& other) const;
    static bool IsPlayer(const Engine::Collider2D& other);
    /// Whether the player's picture overlaps that of the person at whose feet it stands.
    bool TouchesPerson() const;
    /// The player has left: they are no longer here for the action.
    void Leave();
    void StopBeingTarget();
    void UnmarkItem() const;

    Engine::RoutineHandle arming;
    /// The player's feet are in the ring, armed or not.
    bool feetInside = false;
};

}
