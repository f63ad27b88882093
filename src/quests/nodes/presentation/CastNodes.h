#pragma once

#include "quests/nodes/ActionNode.h"

namespace Brindlecove {

class CharacterDef;
class CharacterStateResolver;

/// A stage direction for one character. One that acts on the body does nothing when the character is not in the scene.
class CastNode : public ActionNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    bool IsStageDirection() const override { return true; }

    Engine::Ref<CharacterDef> character;

protected:
    explicit CastNode(Needs needs = Needs::Nothing) : ActionNode(needs) {}
};

/// Shows the character's dialogue portrait in black, or as it is again.
class SetAsSilhouette : public CastNode {
public:
    void Describe(Engine::Fields& fields) override;

    bool isSilhouette = true;

protected:
    void Act() override;
};

/// Keeps the character from turning towards whoever speaks, or lets it again.
class SetIgnoreSpeaker : public CastNode {
public:
    void Describe(Engine::Fields& fields) override;

    bool ignoreSpeaker = true;

protected:
    void Act() override;
};

class SetCharacterLookDirection : public CastNode {
public:
    SetCharacterLookDirection() : CastNode(Needs::World) {}

    void Describe(Engine::Fields& fields) override;

    /// True faces right.
    bool mirrored = false;

protected:
    void Act() override;
};

/// Gives the character in this scene a state, such as an emote.
class SetCharacterState : public CastNode {
public:
    SetCharacterState() : CastNode(Needs::World) {}

    void Describe(Engine::Fields& fields) override;

    std::string state;
    bool waitUntilCompleted = false;

protected:
    void Act() override;
    bool IsBusy() const override;

private:
    /// The resolver that took the state; none when it was refused.
    Engine::Ref<CharacterStateResolver> holder;
};

}
