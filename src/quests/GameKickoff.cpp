#include "quests/GameKickoff.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "quests/QuestManager.h"
#include "quests/nodes/objectives/QuestStart.h"

namespace Brindlecove {

using namespace Engine;

void GameKickoff::Describe(Fields& fields) {
    fields("startingQuest", startingQuest);
}

void GameKickoff::OnBegin() {
    StartRoutine(KickOff());
}

void GameKickoff::OnDeactivated() {
    ReleaseInput();
}

Routine GameKickoff::KickOff() {
    constexpr float delay = 2;
    // Without the game's managers, as when a tool shows the scene alone, there is no game to start.
    if (!CharacterInputManager::Instance() || !QuestManager::Instance())
        co_return;
    // Its switch stays on until the quest is over, so that a quest begun again starts here again; while the quest
    // is under way the player walks on at once.
    if (!WaitingStart())
        co_return;
    CharacterInputManager::Instance()->AddInputLockRequest(this);
    CharacterInputManager::Instance()->AddInputHideRequest(this);
    co_await Seconds(delay);

    if (const Ref<QuestEventNode> start = WaitingStart())
        start->Exit();
    ReleaseInput();
}

Ref<QuestEventNode> GameKickoff::WaitingStart() const {
    const auto isItsStart = [this](const Ref<QuestEventNode>& node) {
        return node->Graph() == startingQuest && node.As<QuestStart>();
    };
    return FirstWhere(QuestManager::Instance()->activeQuestNodes, isItsStart);
}

void GameKickoff::ReleaseInput() {
    if (const Ref<CharacterInputManager> input = CharacterInputManager::Instance()) {
        input->RemoveInputLockRequest(this);
        input->RemoveInputHideRequest(this);
    }
}

}
