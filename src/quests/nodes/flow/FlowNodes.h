#pragma once

#include "quests/nodes/ActionNode.h"

namespace Brindlecove {

/// Takes one of two outputs by their weights, and then `exit` as well.
class RandomFlow : public ActionNode {
public:
    RandomFlow() : ActionNode(Needs::Nothing, Order::Immediate) {}

    void Describe(Engine::Fields& fields) override;

    Engine::OutputPort randOutput1;
    Engine::OutputPort randOutput2;
    float outputWeight1 = 0;
    float outputWeight2 = 0;

protected:
    void Act() override;
};

/// Enters its successors `times` times with pauses between, and once more as it exits.
class Repeat : public QuestEventNode {
public:
    void Describe(Engine::Fields& fields) override;
    Engine::Routine OnEnter() override;

    int times = 3;
    float interval = 1;
    /// Up to this many seconds are added to each pause.
    float randomInterval = 0;
};

class WaitSeconds : public QuestEventNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    Engine::Routine OnEnter() override;
    std::string WaitingFor() const override;

    float seconds = 1;
    // These two take the place of the base's flags.
    bool lockInput = true;
    bool hideInput = true;
};

/// Saves the game. A game resumed from here goes on with the nodes after it.
class SaveProgress : public ActionNode {
protected:
    void Act() override;
};

/// A note that goes to the log as the quest passes.
class CommentNode : public ActionNode {
public:
    CommentNode() : ActionNode(Needs::Nothing, Order::ActAfter) {}

    void Describe(Engine::Fields& fields) override;
    bool IsStageDirection() const override { return true; }

    std::string c;

protected:
    void Act() override;
};

/// Ends a branch for good: it stays active and enters nothing.
class DeactivateNode : public QuestEventNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::OutputPort deactivationPort;
};

/// Opens the e-mail sign-up menu and waits until it closes, unless the player has signed up already.
class RequestEmailSignup : public QuestEventNode {
public:
    Engine::Routine OnEnter() override;
    Engine::Routine OnExit() override;
    void OnAbandoned() override;

private:
    void StopListening();
};

}
