#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

class QuestEventNode;
class QuestGraph;

/// Starts a waiting quest without a trigger, shortly after its scene has loaded. The player waits meanwhile, under the
/// cover when there is one, so that what the quest opens with (the opening comic) is the first thing seen; while the
/// quest is under way, or over, nothing happens.
class GameKickoff : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<QuestGraph> startingQuest;
    /// Shown over the world from the first frame until a comic has grown over the whole screen, or a moment after the
    /// quest has started without one. The controls stay hidden while it shows.
    Engine::Ref<Engine::SceneObject> cover;

protected:
    void OnBegin() override;
    void OnDeactivated() override;

private:
    Engine::Routine KickOff();
    Engine::Routine LiftCover();
    Engine::Ref<QuestEventNode> WaitingStart() const;
    void ReleaseInput();
};

}
