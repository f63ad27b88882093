#pragma once

#include "characters/EntityManager.h"
#include "quests/nodes/ActionNode.h"

namespace Brindlecove {

class CharacterStateDef;

/// Changes what a character wears, wherever that character is. Only a permanent change is saved.
class CharacterMapNode : public ActionNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    bool IsStageDirection() const override { return true; }

    Engine::Ref<CharacterDef> targetCharacter;
    std::vector<Engine::Ref<CharacterMapDef>> characterMaps;
    bool isPermanent = false;
};

class AddCharacterMap : public CharacterMapNode {
protected:
    void Act() override;
};

class RemoveCharacterMap : public CharacterMapNode {
protected:
    void Act() override;
};

/// Changes the states that a character holds from scene to scene. Only a permanent change is saved.
class CharacterStateNode : public ActionNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    bool IsStageDirection() const override { return true; }

    Engine::Ref<CharacterDef> targetCharacter;
    Engine::Ref<CharacterStateDef> characterState;
    bool isPermanent = false;
};

class AddCharacterState : public CharacterStateNode {
protected:
    void Act() override;
};

class RemoveCharacterState : public CharacterStateNode {
protected:
    void Act() override;
};

/// Sends a character to a marker of a region or, without a marker, to a position there.
class MoveCharacterToPosition : public QuestEventNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    Engine::Routine OnEnter() override;

    void OnCharacterArrived() { hasArrived = true; }

    Engine::Ref<CharacterDef> character;
    Engine::Ref<RegionDef> targetRegion;
    std::string targetPositionMarkerTag;
    /// Authored as "moveType".
    MoveToType type = MoveToType::Nearest;
    Engine::Vec2 targetPosition{0};
    /// The marker by which a `Specific` move leaves or enters the scene.
    std::string specificDoorPosition;
    bool isPermanent = false;
    /// For about five seconds at most.
    bool waitForArrival = false;
    // These two take the place of the base's flags.
    bool lockInput = false;
    bool hideInput = false;
    bool hasArrived = false;

private:
    void Move() const;
    Engine::Routine AwaitArrival();
};

}
