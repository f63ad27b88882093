#pragma once

#include "quests/QuestEventNode.h"
#include "quests/nodes/objectives/QuestPlace.h"

namespace Brindlecove {

/// Where an available quest waits until the player walks into its trigger. One without a place needs a `GameKickoff`.
class QuestStart : public QuestEventNode, public QuestPlace {
public:
    QuestStart() : QuestPlace(1) {}

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Routine OnEnter() override;
    Engine::Routine OnExit() override;
    Engine::Routine OnSceneLoaded() override;
    float GetRadius() const override { return 1; }
    std::string WaitingFor() const override { return DescribeTriggers(); }

    /// Does nothing while the last one still exists.
    void CreateObjectiveTrigger();

    Engine::Ref<ObjectiveTrigger> currentObjectiveTrigger;
};

}
