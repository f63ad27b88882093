#pragma once

#include "foundation/managers/Manager.h"
#include "quests/QuestGraph.h"

#include <map>

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

class ObjectiveTrigger;
class QuestEventNode;

/// Knows which quests may be played, which one is being played and which nodes are active. It runs the nodes' steps,
/// arms the triggers that start quests, and rebuilds all of this from the saved game. The nodes do everything else.
class QuestManager : public Manager<QuestManager> {
public:
    void Describe(Engine::Fields& fields) override;
    void DestroyThyself() override;

    /// Drops every active node and the current quest; each available quest waits at its start again.
    void ResetAllAvailableQuests();
    /// Enters the quest's start node, unless that is active.
    void InitializeQuest(const Engine::Ref<QuestGraph>& graph);
    void ResumeActiveQuest();

    void StartQuest(const Engine::Ref<QuestGraph>& graph);
    /// Nodes of the quest that are still active stay so, and nothing is saved.
    void EndQuest(Engine::Ref<QuestGraph> graph);
    void UnlockQuest(const Engine::Ref<QuestGraph>& graph);
    bool IsQuestUnlocked(const Engine::Ref<QuestGraph>& graph) const;
    bool IsQuestCompleted(const Engine::Ref<QuestGraph>& quest) const;
    bool CanUnlockQuest(const Engine::Ref<QuestGraph>& graph) const { return !IsQuestUnlocked(graph); }

    // Both do nothing for a node of another graph.
    void RunEventCoroutine(const Engine::Ref<QuestGraph>& questGraph, const Engine::Ref<QuestEventNode>& questEvent,
                           Engine::Routine routine);
    void StopEventCoroutine(const Engine::Ref<QuestGraph>& questGraph, const Engine::Ref<QuestEventNode>& questEvent);

    /// For a world scene that has just been set up: the scene steps of the active nodes in turn, the newest first.
    Engine::Routine InitializeActiveQuestNodes();
    /// After a lost fight: the current quest's active nodes begin their enter steps again.
    void RestartCurrentNodesCoroutines();

    /// Unlocked and not completed.
    std::vector<Engine::Ref<QuestGraph>> availableQuests;
    Engine::Ref<QuestGraph> currentQuest;
    /// In the order of entry, each at most once.
    std::vector<Engine::Ref<QuestEventNode>> activeQuestNodes;
    Engine::Event<> onQuestStarted;
    Engine::Event<> onQuestEnded;
    Engine::Ref<Engine::Template> objectiveTriggerPrefab;
    /// Armed only while no quest is current. An entry may be none.
    std::vector<Engine::Ref<ObjectiveTrigger>> questStartTriggers;
    std::map<Engine::Ref<QuestEventNode>, std::vector<Engine::RoutineHandle>> activeNodeCoroutines;

protected:
    Engine::Routine Initialize() override;

private:
    void SetStartTriggersActive(bool active);
};

}
