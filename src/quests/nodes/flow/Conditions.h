#pragma once

#include "quests/QuestEventNode.h"

namespace Brindlecove {

class ResourceItemDef;
class SkillDef;

/// A branch: `exit` when the condition holds, and otherwise `falseExit`.
class ConditionNode : public QuestEventNode {
public:
    void Describe(Engine::Fields& fields) override;
    /// Branches at once, and stays active for a frame.
    Engine::Routine OnEnter() override;

    Engine::OutputPort falseExit;

protected:
    virtual bool Holds() const = 0;
    void Branch();
};

/// Holds when all of the quests are completed. It branches a frame after it was entered.
class HasCompletedQuests : public ConditionNode {
public:
    void Describe(Engine::Fields& fields) override;
    Engine::Routine OnEnter() override;

    std::vector<std::string> questIds;

protected:
    bool Holds() const override;
};

class HasItem : public ConditionNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Ref<ResourceItemDef> item;
    int amount = 1;

protected:
    bool Holds() const override;
};

/// Holds when the skill is among the active ones.
class HasSkill : public ConditionNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Ref<SkillDef> skill;

protected:
    bool Holds() const override;
};

}
