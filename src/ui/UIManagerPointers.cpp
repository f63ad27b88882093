#include "ui/UIManager.h"

#include "engine/Engine.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestGraph.h"
#include "quests/QuestManager.h"
#include "quests/nodes/objectives/QuestStart.h"
#include "quests/pointers/ObjectivePointer.h"

namespace Brindlecove {

using namespace Engine;

namespace {

bool DeservesPointer(const Ref<QuestEventNode>& node, bool isSceneStart) {
    const SceneManager& scenes = *SceneManager::Instance();
    const Ref<IWorldPosition> place = node.As<IWorldPosition>();
    if (!place || !Contains(scenes.currentLevel->regions, place->GetRegionDef()))
        return false;
    if (const Ref<QuestGraph> currentQuest = QuestManager::Instance()->currentQuest)
        return node->Quest() == currentQuest;

    const bool isSideQuestHere = node->Quest()->isSideQuest && place->GetRegionDef() == scenes.currentRegion;
    return node.As<QuestStart>() && (isSceneStart || !isSideQuestHere);
}

}

void UIManager::UpdateQuestPointers(bool isSceneStart) {
    questPointersCount = 0;
    for (int index = questPointersRoot->ChildCount() - 1; index >= 0; --index)
        DestroyNow(questPointersRoot->Child(index));
    if (!SceneManager::Instance() || !QuestManager::Instance() || !SceneManager::Instance()->currentLevel)
        return;

    std::vector<Ref<QuestEventNode>> nodes = QuestManager::Instance()->activeQuestNodes;
    std::erase_if(nodes, [isSceneStart](const auto& node) { return !DeservesPointer(node, isSceneStart); });
    questPointersCount = Count(nodes);
    for (const Ref<QuestEventNode>& node : nodes) {
        const auto pointer = Instantiate(questPointerPrefab, questPointersRoot)->GetComponent<ObjectivePointer>();
        pointer->nodeReference = node;
        pointer->Initialize();
    }
}

}
