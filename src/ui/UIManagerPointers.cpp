/*
 * Rebuilds the objective pointers from the active quest nodes and keeps the objective banner in
 * step with them. `UpdateQuestPointers` clears the old pointers, filters the nodes through
 * `DeservesPointer`, spawns one pointer for each that is left, and passes those reached by way of
 * the chart to `LeadThroughTheChart`. `chartLeadShown` carries the banner's title from one update
 * to the next.
 */
#include "ui/UIManager.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestGraph.h"
#include "quests/QuestManager.h"
#include "quests/nodes/objectives/QuestStart.h"
#include "quests/pointers/ObjectivePointer.h"
#include "ui/notifications/Banners.h"
#include "ui/notifications/NotificationsController.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// Reads the scene and quest managers and the current level without a check, so the caller has to
// make sure of all three first.
bool DeservesPointer(const Ref<QuestEventNode>& node, bool isSceneStart) {
    const SceneManager& scenes = *SceneManager::Instance();
    const Ref<IWorldPosition> place = node.As<IWorldPosition>();
    if (!place)
        return false;
    // A place outside this level gets no direct pointer; it counts only if the chart table leads
    // to it.
    if (!Contains(scenes.currentLevel->regions, place->GetRegionDef()))
        return UIManager::Instance()->IsLedThroughTheChart(node);
    // While a quest is under way, only its own nodes qualify, and other quests' starts are passed
    // over.
    if (const Ref<QuestGraph> currentQuest = QuestManager::Instance()->currentQuest)
        return node->Quest() == currentQuest;

    const bool isSideQuestHere = node->Quest()->isSideQuest && place->GetRegionDef() == scenes.currentRegion;
    // With no quest under way only starts count. A side quest of the current region passes with
    // `isSceneStart` true and fails with it false; one in another region of this level passes both
    // times.
    return node.As<QuestStart>() && (isSceneStart || !isSideQuestHere);
}

}

void UIManager::UpdateQuestPointers(bool isSceneStart) {
    questPointersCount = 0;
    // Runs from the last child down, so that removing one does not shift those still to be
    // visited.
    for (int index = questPointersRoot->ChildCount() - 1; index >= 0; --index)
        DestroyNow(questPointersRoot->Child(index));
    if (!SceneManager::Instance() || !QuestManager::Instance() || !SceneManager::Instance()->currentLevel)
        return LeadThroughTheChart({});

    std::vector<Ref<QuestEventNode>> nodes = QuestManager::Instance()->activeQuestNodes;
    std::erase_if(nodes, [isSceneStart](const auto& node) { return !DeservesPointer(node, isSceneStart); });
    questPointersCount = Count(nodes);
    for (const Ref<QuestEventNode>& node : nodes) {
        const auto pointer = Instantiate(questPointerPrefab, questPointersRoot)->GetComponent<ObjectivePointer>();
        // The node goes in before `Initialize`, which takes no argument to name it.
        pointer->nodeReference = node;
        pointer->Initialize();
    }
    // Narrowed only now, since the other nodes needed their pointers and their place in the count.
    std::erase_if(nodes, [this](const auto& node) { return !IsLedThroughTheChart(node); });
    LeadThroughTheChart(nodes);
}

bool UIManager::IsLedThroughTheChart(const Ref<QuestEventNode>& node) const {
    const Ref<SceneManager> scenes = SceneManager::Instance();
    const Ref<QuestManager> quests = QuestManager::Instance();
    if (!scenes || !quests || !scenes->currentLevel || quests->currentQuest || !chartRegion || !node.As<QuestStart>() ||
        node->Quest()->isSideQuest)
        return false;
    const Ref<LevelDef> level = node->Quest()->level;
    const auto& regions = scenes->currentLevel->regions;
    return level && level != scenes->currentLevel && Contains(regions, chartRegion) &&
           Contains(DataManager::Instance()->playerData.levelsUnlocked, level->id);
}

void UIManager::LeadThroughTheChart(const std::vector<Ref<QuestEventNode>>& starts) {
    UI::ObjectiveNotification& banner = *notifications->ObjectiveModal();
    // Hides the banner only if it still bears the title set here.
    if (starts.empty()) {
        // The banner may already say what a quest that has begun asks for.
        if (!chartLeadShown.empty() && banner.IsShown() && banner.Title()->GetText() == chartLeadShown)
            notifications->HideObjectiveUI();
        chartLeadShown.clear();
        return;
    }
    const QuestGraph& quest = *starts.front()->Quest();
    // A banner that already shows this title is left alone, so repeated updates do not announce it
    // anew.
    if (banner.IsShown() && banner.Title()->GetText() == quest.displayName)
        return;
    chartLeadShown = quest.displayName;
    // With "Sail to <Level>" and a level called "Harbour", the line reads "Sail to Harbour".
    notifications->NewObjective(quest.displayName, ReplaceAll(chartDescription, "<Level>", quest.level->displayName));
}

}
