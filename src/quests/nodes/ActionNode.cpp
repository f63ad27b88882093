#include "quests/nodes/ActionNode.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

Routine ActionNode::OnEnter() {
    if (order == Order::ActAfter)
        co_await QuestEventNode::OnEnter();
    if (needs == Needs::World)
        co_await WorldReady();
    // A faulty action is logged, and does not leave the quest stuck.
    Guarded(*this, "action", [this] { Act(); });
    while (IsBusy())
        co_await NextFrame();
    if (order == Order::ActFirst)
        co_await QuestEventNode::OnEnter();
    Exit();
}

}
