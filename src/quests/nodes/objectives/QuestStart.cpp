/*
 * Holds a quest at its starting place until the player sets it off. Entry and scene loads try to
 * place the trigger, which also joins the manager's list of start triggers. Leaving the node
 * dismisses the trigger before the quest is started.
 */
#include "quests/nodes/objectives/QuestStart.h"

#include "engine/Engine.h"
#include "quests/ObjectiveTrigger.h"
#include "quests/QuestManager.h"

namespace Brindlecove {

using namespace Engine;

void QuestStart::Describe(Fields& fields) {
    QuestEventNode::Describe(fields);
    DescribePlace(fields);
}

void QuestStart::Validate(Validator& validator) const {
    // A start with no place at all is allowed, but once one part is given the whole place must be
    // valid.
    if (regionDef || targetCharacter || !positionMarker.empty())
        ValidatePlace(validator);
}

Routine QuestStart::OnEnter() {
    if (!Quest()->isSideQuest)
        CreateObjectiveTrigger();
    return QuestEventNode::OnEnter();
}

Routine QuestStart::OnExit() {
    DismissTriggers();
    QuestManager::Instance()->StartQuest(Quest());
    return QuestEventNode::OnExit();
}

Routine QuestStart::OnSceneLoaded() {
    CreateObjectiveTrigger();
    return QuestEventNode::OnSceneLoaded();
}

void QuestStart::CreateObjectiveTrigger() {
    if (currentObjectiveTrigger)
        return;
    currentObjectiveTrigger = PlaceTrigger(*this, targetCharacter);
    if (!currentObjectiveTrigger)
        return;
    QuestManager& quests = *QuestManager::Instance();
    quests.questStartTriggers.push_back(currentObjectiveTrigger);
    // While another quest is current the trigger stays disarmed, though it is on the manager's
    // list.
    if (!quests.currentQuest)
        currentObjectiveTrigger->SetActive(true);
}

}
