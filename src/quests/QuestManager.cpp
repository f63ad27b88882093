#include "quests/QuestManager.h"

#include "engine/Engine.h"
#include "foundation/data/DataManager.h"
#include "quests/ObjectiveTrigger.h"
#include "quests/nodes/flow/FlowNodes.h"
#include "quests/nodes/objectives/QuestStart.h"
#include "ui/UIManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

bool BelongsTo(const Ref<QuestEventNode>& node, const Ref<QuestGraph>& graph) {
    return graph && node && node->Graph() == graph;
}

std::vector<Ref<QuestEventNode>> NodesAt(const QuestGraph& quest, const std::vector<int>& positions) {
    std::vector<Ref<QuestEventNode>> nodes;
    for (const int position : positions) {
        if (position >= 0 && position < Count(quest.Nodes()))
            nodes.push_back(quest.Nodes()[position].As<QuestEventNode>());
        else
            Log::Warning("saved quest {} has no node {}", quest.Name(), position);
    }
    RemoveNone(nodes);
    return nodes;
}

}

void QuestManager::Describe(Fields& fields) {
    fields("availableQuests", availableQuests);
    fields("objectiveTriggerPrefab", objectiveTriggerPrefab);
}

Routine QuestManager::Initialize() {
    _fantasyStep = "Loading quests";
    for (const Ref<QuestGraph>& quest : DataManager::Instance()->GetAvailableQuests()) {
        if (quest)
            availableQuests.push_back(quest);
    }
    ResetAllAvailableQuests();
    ResumeActiveQuest();
    co_await BecomeReady();
}

void QuestManager::DestroyThyself() {
    // The object lasts until the end of the frame, and a node that took a step in that time would find no managers.
    StopAllRoutines();
    Manager::DestroyThyself();
}

void QuestManager::ResetAllAvailableQuests() {
    for (const Ref<QuestEventNode>& node : std::exchange(activeQuestNodes, {})) {
        StopEventCoroutine(node->Quest(), node);
        node->OnAbandoned();
    }
    for (const Ref<QuestGraph>& quest : availableQuests)
        InitializeQuest(quest);
    currentQuest = nullptr;
}

void QuestManager::InitializeQuest(const Ref<QuestGraph>& graph) {
    if (const Ref<QuestStart> start = graph->FindStart(); start && !start->IsActive())
        start->Enter();
}

void QuestManager::ResumeActiveQuest() {
    const SerializablePlayerData& saved = DataManager::Instance()->playerData;
    if (saved.currentQuest.empty())
        return;
    const Ref<QuestGraph> quest =
        FirstWhere(availableQuests, [&saved](const auto& graph) { return graph->Name() == saved.currentQuest; });
    if (!quest)
        return Log::Error("saved quest {} not found", saved.currentQuest);

    // With nothing to go on from, a current quest could never end, nor any other start.
    const std::vector<Ref<QuestEventNode>> nodes = NodesAt(*quest, saved.currentQuestNodes);
    if (nodes.empty())
        return;

    currentQuest = quest;
    for (const Ref<QuestEventNode>& node : std::vector(activeQuestNodes)) {
        if (BelongsTo(node, quest)) {
            RemoveFirst(activeQuestNodes, node);
            node->OnAbandoned();
        }
    }
    for (const Ref<QuestEventNode>& node : nodes) {
        if (node.As<SaveProgress>())
            node->Exit();
        else
            node->Enter();
    }
}

void QuestManager::StartQuest(const Ref<QuestGraph>& graph) {
    SetStartTriggersActive(false);
    currentQuest = graph;
    onQuestStarted.Raise();
}

void QuestManager::EndQuest(Ref<QuestGraph> graph) {
    DataManager::Instance()->SetMainQuestCompleted(*graph);
    RemoveFirst(availableQuests, graph);
    SetStartTriggersActive(true);
    currentQuest = nullptr;
    onQuestEnded.Raise();
}

void QuestManager::SetStartTriggersActive(bool active) {
    RemoveNone(questStartTriggers);
    for (const Ref<ObjectiveTrigger>& trigger : questStartTriggers)
        trigger->SetActive(active);
}

void QuestManager::UnlockQuest(const Ref<QuestGraph>& graph) {
    if (!AddUnique(availableQuests, graph))
        return;
    InitializeQuest(graph);
    DataManager::Instance()->playerData.questsAvailable.push_back(graph->questId);
}

bool QuestManager::IsQuestUnlocked(const Ref<QuestGraph>& graph) const {
    return Contains(availableQuests, graph);
}

bool QuestManager::IsQuestCompleted(const Ref<QuestGraph>& quest) const {
    return Contains(DataManager::Instance()->playerData.questsCompleted, quest->questId);
}

void QuestManager::RunEventCoroutine(const Ref<QuestGraph>& questGraph, const Ref<QuestEventNode>& questEvent,
                                     Routine routine) {
    if (!routine || !BelongsTo(questEvent, questGraph))
        return;
    // The routine's first stretch may remove this very entry, so it is looked up afterwards.
    const RoutineHandle handle = StartRoutine(std::move(routine));
    activeNodeCoroutines[questEvent].push_back(handle);
}

void QuestManager::StopEventCoroutine(const Ref<QuestGraph>& questGraph, const Ref<QuestEventNode>& questEvent) {
    if (!BelongsTo(questEvent, questGraph))
        return;
    if (const auto entry = activeNodeCoroutines.extract(questEvent)) {
        for (const RoutineHandle& handle : entry.mapped())
            handle.Stop();
    }
}

// Both walks below go over a copy, since the steps change the list. A node that joins meanwhile has only just begun,
// and is left alone.

Routine QuestManager::InitializeActiveQuestNodes() {
    const Ref<QuestManager> self = this;
    const std::vector<Ref<QuestEventNode>> newestFirst(activeQuestNodes.rbegin(), activeQuestNodes.rend());
    for (const Ref<QuestEventNode>& node : newestFirst) {
        if (node->IsActive())
            co_await StartRoutine(node->OnSceneLoaded());
        // This routine runs on the scene manager, and may outlive the quest manager.
        if (!self)
            co_return;
    }
    UIManager::Instance()->UpdateQuestPointers(true);
}

void QuestManager::RestartCurrentNodesCoroutines() {
    for (const Ref<QuestEventNode>& node : std::vector(activeQuestNodes)) {
        // Building a node's enter step already does part of it, such as placing a trigger, so the other quests' nodes
        // are not even asked for theirs.
        if (!node->IsActive() || !BelongsTo(node, currentQuest))
            continue;
        StopEventCoroutine(currentQuest, node);
        RunEventCoroutine(currentQuest, node, node->OnEnter());
    }
}

}
