#pragma once

#include "quests/QuestEventNode.h"

namespace Brindlecove {

/// A node that does one thing and moves on by itself.
class ActionNode : public QuestEventNode {
public:
    Engine::Routine OnEnter() override;

protected:
    /// Where the action stands to the base enter step, which takes the input as flagged and a frame.
    enum class Order {
        ActFirst,
        ActAfter,
        /// Without that step: the next nodes are entered in the same call.
        Immediate
    };
    /// An action that needs the world waits for one.
    enum class Needs { Nothing, World };

    explicit ActionNode(Needs needs = Needs::Nothing, Order order = Order::ActFirst) : needs(needs), order(order) {}

    virtual void Act() = 0;
    /// Whether the action is still under way and the quest should wait for it.
    virtual bool IsBusy() const { return false; }

private:
    Needs needs;
    Order order;
};

}
