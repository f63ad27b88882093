#pragma once

#include "characters/entities/Entity.h"

#include <vector>

namespace Brindlecove::Engine {
class Animator;
class Template;
}

namespace Brindlecove {

class AnimationEventBroadcaster;
class CharacterDef;
class CharacterStateResolver;
class MobileObject;
class Nametag;
class PositionMarker;
class Skill;
class SkillDef;
class Targeting;

/// The context tags that a character can hold.
namespace ContextTags {

inline constexpr std::string_view hasTarget = "HasTarget";
inline constexpr std::string_view hasCharacterTarget = "HasCharacterTarget";
inline constexpr std::string_view ropeSnareSwingReady = "RopeSnareSwingReady";

}

/// The entity that walks, attacks, is stunned, regenerates and dies through its states: the player, a companion, a
/// villager or an enemy. The entity manager fills it in and calls `InitializeStateResolver` before its first frame.
class Character : public Entity {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void InitializeStateResolver();

    /// Turns to the target and attacks once; nothing without a target.
    void StartAttack();
    /// Attacks again and again, until the state is removed.
    void StartAttackLoop();
    /// Faces left or right towards the point, and sends what it shoots that way.
    void FaceTowards(Engine::Vec2 point);
    /// Handles the rig's animation events: "attack" spawns a copy of `attackTemplate`.
    void Attack(const std::string& tag);

    /// Walks there around whatever is in the way.
    void MoveToPosition(Engine::Vec2 position);

    /// Gives the character the skill, once.
    void AddSkill(const Engine::Ref<SkillDef>& def);

    void AddContextTag(std::string_view tag);
    void RemoveContextTag(std::string_view tag);
    bool HasContext(std::string_view tag) const;

    /// The box around everything that the character draws, relative to its position.
    Engine::Rect CalculateLocalBounds();
    /// Brings the character back with full health: at the marker or, with none, where it fell.
    void Revive(const Engine::Ref<PositionMarker>& positionMarker = {});
    void SetNametagVisible(bool isVisible);

    const Engine::Ref<Achievements::AchievementVariable>& HoverboardTimeVariable() const {
        return _hoverboardTimeVariable;
    }

    Engine::Ref<CharacterDef> characterDef;
    std::string displayName;
    Engine::Ref<MobileObject> characterMovement;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<AnimationEventBroadcaster> animationEventBroadcaster;
    /// May be none.
    Engine::Ref<Targeting> targeting;
    Engine::Ref<Engine::Template> attackTemplate;
    /// Where attacks start; may be none.
    Engine::Ref<Engine::SceneObject> actionOrigin;
    std::vector<Engine::Ref<Skill>> skills;
    Engine::Event<> onSkillAdded;
    Engine::Event<Engine::Ref<Character>> onArrived;
    std::vector<std::string> contextTags;
    /// Only for a character that does not despawn.
    Engine::Event<Engine::Ref<Character>> onCharacterDead;
    Engine::Event<Engine::Ref<Character>> onCharacterDestroyed;
    Engine::Ref<CharacterStateResolver> stateResolver;
    bool canAttack = true;
    bool despawnOnDeath = true;
    bool canBeStunned = true;
    Engine::Ref<Nametag> nametag;
    /// Seconds until the next regeneration tick.
    float currentRegenCooldown = 0;
    /// Seconds for which regeneration is still paused.
    float regenBlockedCooldown = regenPause;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnDeactivated() override;
    void OnRemoved() override;
    void DeathEffect() override;

private:
    /// Seconds without regeneration after creation and after each hit.
    static constexpr float regenPause = 10;

    void UpdateMovementState();
    void UpdateTargetContext();
    void Regenerate();

    /// Once for each activation, from whichever of `OnActivated` and `OnBegin` first finds the broadcaster.
    void ListenForAttacks();
    void OnArrived();
    void OnDamaged(int amount);
    void OnStateAdded(const std::string& state);
    void PlayGrunt(const std::string& sound, std::string_view tagSuffix) const;

    Engine::Ref<Achievements::AchievementVariable> _hoverboardTimeVariable;
    bool isListeningForAttacks = false;
};

}
