#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

class QuestGraph;

/// Starts a waiting quest without a trigger, shortly after its scene has loaded. The player waits meanwhile.
class GameKickoff : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<QuestGraph> startingQuest;

protected:
    void OnBegin() override;
    void OnDeactivated() override;

private:
    Engine::Routine KickOff();
    void ReleaseInput();
};

}
