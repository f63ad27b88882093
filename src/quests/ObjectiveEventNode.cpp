#include "quests/ObjectiveEventNode.h"

#include "engine/Engine.h"
#include "ui/UIManager.h"
#include "ui/notifications/NotificationsController.h"

namespace Brindlecove {

using namespace Engine;

void ObjectiveEventNode::Describe(Fields& fields) {
    QuestEventNode::Describe(fields);
    fields("title", title);
    fields("description", description);
}

Routine ObjectiveEventNode::OnEnter() {
    UIManager::Instance()->notifications->NewObjective(*this);
    return QuestEventNode::OnEnter();
}

Routine ObjectiveEventNode::OnExit() {
    UIManager::Instance()->notifications->HideObjectiveUI();
    return QuestEventNode::OnExit();
}

Routine ObjectiveEventNode::OnSceneLoaded() {
    UIManager::Instance()->notifications->NewObjective(*this);
    return QuestEventNode::OnSceneLoaded();
}

void ObjectiveEventNode::OnAbandoned() {
    UIManager::Instance()->notifications->HideObjectiveUI();
    QuestEventNode::OnAbandoned();
}

}
