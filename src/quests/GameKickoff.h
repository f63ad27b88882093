#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

class QuestEventNode;
class QuestGraph;

/// Starts a waiting quest without a trigger, shortly after its scene has loaded. The player waits meanwhile; while
/// the quest is under way, or over, nothing happens.
class GameKickoff : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<QuestGraph> startingQuest;

protected:
    void OnBegin() override;
    void OnDeactivated() override;

private:
    Engine::Routine KickOff();
    Engine::Ref<QuestEventNode> WaitingStart() const;
    void ReleaseInput();
};

}
