#pragma once

#include "quests/QuestEventNode.h"

namespace Brindlecove {

/// A node that waits for the player to do something, and says what in the objective banner.
class ObjectiveEventNode : public QuestEventNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    // Each shows or hides the banner in the call itself, before its routine is started.
    Engine::Routine OnEnter() override;
    Engine::Routine OnExit() override;
    Engine::Routine OnSceneLoaded() override;
    void OnAbandoned() override;

    std::string title;
    std::string description;

protected:
    ObjectiveEventNode() = default;
};

}
