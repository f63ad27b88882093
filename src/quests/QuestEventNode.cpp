/*
 * Moves a quest along its graph. Enter lists a node with the quest manager and starts its enter
 * step, Exit strikes it off and starts its exit step, and that step enters the connected nodes
 * through ActivateOutput. Whether a node is active is held in the manager's list, not in the node.
 * Input requests are made in the node's own name by OnEnter and withdrawn by ReleaseInput, on exit
 * or on abandonment.
 */
#include "quests/QuestEventNode.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestManager.h"
#include "ui/UIManager.h"

namespace Brindlecove {

using namespace Engine;

void QuestEventNode::Describe(Fields& fields) {
    fields("enter", enter).Means("where other nodes' outputs come in; written at their outputs, never here");
    fields("exit", exit).Means("the node or nodes entered when this one is done; a quest's last node has none");
    fields("locksInput", locksInput)
        .Means("the player cannot move or act while the node runs. `WaitSeconds` and `MoveCharacterToPosition` use "
               "their own `lockInput` instead, and reward popups always lock");
    fields("hidesInput", hidesInput)
        .Means("the on-screen controls are hidden while the node runs; `WaitSeconds` and `MoveCharacterToPosition` use "
               "their own `hideInput` instead");
    fields("outputExitOnEnded", outputExitOnEnded)
        .Means(
            "when the node is done it enters the nodes at `exit`; conditions clear it and choose an exit themselves");
}

void QuestEventNode::Enter() {
    QuestManager& quests = *QuestManager::Instance();
    if (IsActive())
        Deactivate();
    // The node is listed before its enter step is built and run, because that step may exit the
    // node within this same call. Listed afterwards, a node that is already done would stay
    // active.
    quests.activeQuestNodes.emplace_back(this);
    quests.RunEventCoroutine(Quest(), this, OnEnter());
    UIManager::Instance()->UpdateQuestPointers(false);
}

void QuestEventNode::Exit() {
    QuestManager& quests = *QuestManager::Instance();
    // Struck off before the exit step, which may enter a chain that leads back to this node.
    // Struck off afterwards, the fresh entry would be the one to go.
    RemoveFirst(quests.activeQuestNodes, this);
    quests.RunEventCoroutine(Quest(), this, OnExit());
    UIManager::Instance()->UpdateQuestPointers(false);
}

void QuestEventNode::Deactivate() {
    if (!IsActive())
        return;
    QuestManager& quests = *QuestManager::Instance();
    quests.StopEventCoroutine(Quest(), this);
    RemoveFirst(quests.activeQuestNodes, this);
}

bool QuestEventNode::IsActive() const {
    return Contains(QuestManager::Instance()->activeQuestNodes, this);
}

Ref<QuestGraph> QuestEventNode::Quest() const {
    return Graph().As<QuestGraph>();
}

void QuestEventNode::ActivateOutput(const OutputPort* port) {
    if (!port || port->node != this)
        return;
    for (const Ref<Node>& connected : port->connections) {
        if (const Ref<QuestEventNode> next = connected.As<QuestEventNode>())
            next->Enter();
    }
}

void QuestEventNode::ActivateOutput(std::string_view outputFieldName) {
    ActivateOutput(GetOutputPort(outputFieldName));
}

void QuestEventNode::ActivateAllOutputs() {
    for (const OutputPort* port : Outputs())
        ActivateOutput(port);
}

Routine QuestEventNode::OnEnter() {
    if (locksInput)
        CharacterInputManager::Instance()->AddInputLockRequest(this);
    if (hidesInput)
        CharacterInputManager::Instance()->AddInputHideRequest(this);
    co_await NextFrame();
}

Routine QuestEventNode::OnExit() {
    // The input is given back before the next nodes are entered. If one of them leads back here, a
    // later release would drop the lock that the new run has just taken.
    ReleaseInput();
    if (outputExitOnEnded)
        ActivateOutput(&exit);
    co_await NextFrame();
}

Routine QuestEventNode::OnSceneLoaded() {
    co_await NextFrame();
}

void QuestEventNode::OnAbandoned() {
    ReleaseInput();
}

// Setting the flags, instead of only making the requests, lets ReleaseInput give both back later.
// The call names the base class so that an override of OnEnter can use this without calling
// itself.
Routine QuestEventNode::TakeControls() {
    locksInput = true;
    hidesInput = true;
    return QuestEventNode::OnEnter();
}

// Goes by the flags as they stand now. A flag cleared between the enter step and this call would
// leave its request in place.
void QuestEventNode::ReleaseInput() {
    if (locksInput)
        CharacterInputManager::Instance()->RemoveInputLockRequest(this);
    if (hidesInput)
        CharacterInputManager::Instance()->RemoveInputHideRequest(this);
}

Wait QuestEventNode::WorldReady() {
    return Until([] { return SceneManager::Instance()->IsWorldReady(); });
}

Wait QuestEventNode::Arrived() {
    return Until(&HasArrived);
}

bool QuestEventNode::HasArrived() {
    const SceneManager& scenes = *SceneManager::Instance();
    return scenes.IsWorldReady() && !scenes.IsLoading();
}

}
