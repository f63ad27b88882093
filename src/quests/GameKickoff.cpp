#include "quests/GameKickoff.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "quests/QuestManager.h"
#include "quests/comics/ComicCutsceneSystem.h"
#include "quests/nodes/objectives/QuestStart.h"
#include "ui/UIManager.h"

namespace Brindlecove {

using namespace Engine;

void GameKickoff::Describe(Fields& fields) {
    fields("startingQuest", startingQuest).Means("the quest that starts by itself");
    fields("cover", cover).Means("shown over the world until the quest's comic covers the screen");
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
    // is under way the player walks on at once, and a game resumed after the opening shows its world at once.
    if (!WaitingStart())
        co_return;
    if (cover)
        cover->SetActive(true);
    CharacterInputManager::Instance()->AddInputLockRequest(this);
    CharacterInputManager::Instance()->AddInputHideRequest(this);
    co_await Seconds(delay);

    if (const Ref<QuestEventNode> start = WaitingStart())
        start->Exit();
    // The controls stay hidden under the cover: they are drawn over everything but the fades.
    CharacterInputManager::Instance()->RemoveInputLockRequest(this);
    if (cover)
        StartRoutine(LiftCover());
    else
        ReleaseInput();
}

Routine GameKickoff::LiftCover() {
    // Long enough for a comic to grow over the screen; a quest that opens without one is not kept waiting longer.
    constexpr float longest = 1.5f;
    const Ref<ComicCutsceneSystem> comics =
        UIManager::Instance() ? UIManager::Instance()->comicCutsceneSystem : Ref<ComicCutsceneSystem>();
    const float until = Time::Now() + longest;
    const auto isCovered = [&comics, until] {
        return !comics || comics->container->LocalScale().x >= 1 || Time::Now() >= until;
    };
    Wait covered = Until(isCovered);
    co_await covered;
    if (cover)
        cover->SetActive(false);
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
