#include "playthrough/CampaignPlayer.h"

#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "playthrough/Situation.h"
#include "quests/QuestManager.h"
#include "support/players/HubPlayer.h"
#include "support/players/MenuPlayer.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

/// The first quest that waits in this level, or else the first that waits anywhere.
Ref<QuestGraph> NextQuest() {
    std::vector<Ref<QuestGraph>> waiting = DataManager::Instance()->quests;
    std::erase_if(waiting, [](const auto& quest) { return !QuestManager::Instance()->IsQuestUnlocked(quest); });
    std::ranges::stable_partition(
        waiting, [](const auto& quest) { return quest->level == SceneManager::Instance()->currentLevel; });
    return waiting.empty() ? nullptr : waiting.front();
}

}

void CampaignPlayer::MakeMove() {
    const bool isBetweenQuests = Situation::HasControl() && !QuestManager::Instance()->currentQuest;
    const Ref<QuestGraph> next = isBetweenQuests ? NextQuest() : nullptr;
    if (!next)
        quests.MakeMove();
    else if (next->level == SceneManager::Instance()->currentLevel)
        quests.Pursue(*next);
    else
        TravelTowards(*next->level);
}

void CampaignPlayer::TravelTowards(const LevelDef& level) {
    if (SceneManager::Instance()->currentLevel->Name() == "Level 0") {
        HubPlayer hub(seat);
        hub.Use("ChartTable");
        hub.ConfirmLevel(level.Name());
    } else {
        MenuPlayer menus(seat);
        menus.Pause();
        menus.Choose("To the lighthouse");
    }
}

}
