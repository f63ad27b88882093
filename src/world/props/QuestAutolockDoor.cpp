/*
 * Opens or closes a door whenever the quest manager reports a quest's start or end. Until then
 * `OnBegin` sets it by `startsOpened`.
 */
#include "world/props/QuestAutolockDoor.h"

#include "engine/Engine.h"
#include "quests/QuestManager.h"

namespace Brindlecove {

using namespace Engine;

void QuestAutolockDoor::Describe(Fields& fields) {
    Door::Describe(fields);
    fields("behavior", behavior).Means("whether a quest under way shuts the door or opens it");
}

void QuestAutolockDoor::OnActivated() {
    if (const Ref<QuestManager> quests = QuestManager::Instance()) {
        quests->onQuestStarted.Add(this, [this] { FollowQuest(true); });
        quests->onQuestEnded.Add(this, [this] { FollowQuest(false); });
    }
}

void QuestAutolockDoor::OnDeactivated() {
    if (const Ref<QuestManager> quests = QuestManager::Instance()) {
        quests->onQuestStarted.RemoveAll(this);
        quests->onQuestEnded.RemoveAll(this);
    }
}

void QuestAutolockDoor::OnBegin() {
    startsOpened ? Open() : Close();
}

void QuestAutolockDoor::FollowQuest(bool isQuestActive) {
    // With `LockWhenQuestActive` this is false, so a start (true) closes the door and an end
    // (false) opens it; `UnlockWhenQuestActive` swaps the two.
    const bool opensForQuests = behavior == QuestAutolockBehavior::UnlockWhenQuestActive;
    isQuestActive == opensForQuests ? Open() : Close();
}

}
