#pragma once

#include "quests/QuestEventNode.h"

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

class MinigameDef;

/// Sends the player into a minigame, and is met when they come back to the world having completed it.
class Minigame : public QuestEventNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Routine OnEnter() override;
    Engine::Routine OnSceneLoaded() override;
    std::string WaitingFor() const override { return "a world scene after its minigame was completed"; }

    Engine::Ref<MinigameDef> minigameDef;
    Engine::Ref<Engine::Template> configDef;

private:
    void Launch();
    Engine::Routine LaunchOnArrival();
};

}
