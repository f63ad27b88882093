#pragma once

#include "engine/core/Routine.h"
#include "engine/graph/Node.h"

#include <string>

namespace Brindlecove {

class QuestGraph;

/// What a quest's ports carry: a connection only says which node is entered next.
struct Empty {};

/// One beat of a quest. It is active from `Enter` until `Exit`, and each of its three steps is a routine that the quest
/// manager runs. A step starts at once, so one call may enter and exit a whole chain of nodes, depth first.
///
/// A node is part of a shared asset: what it writes into its fields stays for as long as the program runs.
class QuestEventNode : public Engine::Node {
public:
    void Describe(Engine::Fields& fields) override;
    std::any GetValue(const Engine::OutputPort&) const override { return Empty{}; }

    /// An active node starts again from the beginning.
    void Enter();
    /// Runs the exit step even if the node is not active. An enter step that is still waiting goes on.
    void Exit();
    bool IsActive() const;
    Engine::Ref<QuestGraph> Quest() const;

    /// Enters the connected nodes, in the order of connection. A port of another node, or none, enters nothing.
    void ActivateOutput(const Engine::OutputPort* port);
    void ActivateOutput(std::string_view outputFieldName);
    void ActivateAllOutputs();

    /// Takes the input as flagged, and waits a frame.
    virtual Engine::Routine OnEnter();
    /// Gives the input back, enters `exit` as flagged, and waits a frame.
    virtual Engine::Routine OnExit();
    /// Runs for an active node after each world scene has loaded.
    virtual Engine::Routine OnSceneLoaded();
    /// Stops an active node without an exit step. It keeps its hold on the input.
    virtual void Deactivate();
    /// The quest was dropped while this node was active: gives back whatever it holds. An override calls this one.
    virtual void OnAbandoned();
    /// In words, what the node waits for before it exits, for the report of a game that has stopped moving on.
    virtual std::string WaitingFor() const { return ""; }
    /// A stage direction asks nothing of the player and moves on by itself within moments, so a conversation runs on
    /// across it with its box open.
    virtual bool IsStageDirection() const { return false; }

    Engine::InputPort enter;
    Engine::OutputPort exit;
    bool locksInput = false;
    bool hidesInput = false;
    bool outputExitOnEnded = true;

protected:
    // A saved game enters its nodes before there is a world. A node that needs one awaits either of these, which cost
    // no frame when they hold already.

    /// Until there is a world scene with its player, markers and camera.
    static Engine::Wait WorldReady();
    /// Until, besides, no journey is under way: for what must not begin behind a fade or in a scene that is being left.
    static Engine::Wait Arrived();
    static bool HasArrived();

    /// The base enter step with both flags set.
    Engine::Routine TakeControls();

private:
    void ReleaseInput();
};

}
