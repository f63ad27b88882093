/*
 * Puts an objective's banner up when its node is entered and again after a scene load, and takes
 * it down when the node exits or is abandoned. Each step does its part of the interface first and
 * then hands over to the base class, which deals with the input locks and the way on.
 */
#include "quests/ObjectiveEventNode.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "ui/UIManager.h"
#include "ui/notifications/NotificationsController.h"

namespace Brindlecove {

using namespace Engine;

void ObjectiveEventNode::Describe(Fields& fields) {
    QuestEventNode::Describe(fields);
    fields("title", title).Means("the objective's heading in the objective panel; an objective needs one");
    fields("description", description).Means("the line under the heading: what to do, in a few words");
}

void ObjectiveEventNode::Validate(Validator& validator) const {
    validator.Require(!title.empty(),
                      "the objective has no title, so the objective panel shows an empty box: give it a "
                      "\"title\" and a \"description\" that say what to do");
}

Routine ObjectiveEventNode::OnEnter() {
    UIManager::Instance()->notifications->NewObjective(*this);
    return QuestEventNode::OnEnter();
}

// HideObjectiveUI is told no node, so it must run before the base routine enters the next nodes.
// Afterwards it could take down the banner of an objective that follows directly.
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
