#include "playthrough/Modes.h"

#include "engine/ui/events/EventSystem.h"
#include "foundation/data/DataManager.h"
#include "playthrough/Run.h"
#include "playthrough/Situation.h"
#include "quests/QuestGraph.h"
#include "quests/nodes/rewards/PopupNodes.h"
#include "ui/UIManager.h"
#include "ui/pause/PauseMenuController.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

void StartNewGame(Run& run) {
    Launch& launch = run.Relaunch();
    launch.seat.Work(Key::Escape, "start", "Settings");
    launch.game.Run(1);
    launch.menus.Cancel("Close");
    launch.menus.PlaySlot(0);
    launch.menus.CreateCharacter();
}

/// Nothing when the moment has passed: a line that begins as the menu opens takes the selection from it, and the menu
/// is closed again.
std::optional<Json> SaveThroughThePauseMenu(Launch& launch) {
    launch.player.LetGo();
    if (!Situation::HasControl())
        return std::nullopt;
    launch.menus.Pause();
    if (!UIManager::Instance()->IsMenuOpen())
        return std::nullopt;
    const Ref<SceneObject> selected = EventSystem::Current().Selected();
    if (!selected || !selected->IsInside(FindComponent<UI::Menus::PauseMenuController>()->Owner())) {
        launch.menus.Cancel("Keep playing");
        return std::nullopt;
    }
    launch.menus.Choose("Save game");
    std::string error;
    return Json::Parse(Run::StoredSave(), error).value();
}

/// What a save holds, entry by entry and in no order. Places are left out, since characters walk, and so is the key
/// `leftOut`.
std::multiset<std::string> HoldingsOf(const Json& save, std::string_view leftOut) {
    std::multiset<std::string> holdings;
    for (const auto& [key, value] : save.AsObject()) {
        if (key == leftOut)
            continue;
        if (key == "startingRegion") {
            holdings.insert("region " + value["regionDefName"].AsString());
        } else if (key.ends_with("CharacterPositions")) {
            for (const Json& place : value.AsArray())
                holdings.insert(fmt::format("{} {}", key, place["characterDefName"].AsString()));
        } else {
            for (const Json& entry : value.IsArray() ? value.AsArray() : Json::Array{value})
                holdings.insert(fmt::format("{} {}", key, entry.ToText()));
        }
    }
    return holdings;
}

void RequireSameHoldings(const Json& before, const Json& after, std::string_view leftOut = {}) {
    std::vector<std::string> differences;
    std::ranges::set_symmetric_difference(HoldingsOf(before, leftOut), HoldingsOf(after, leftOut),
                                          std::back_inserter(differences));
    if (!differences.empty()) {
        throw std::runtime_error(fmt::format("resuming has lost or doubled {}\nbefore: {}\nafter: {}",
                                             differences.front(), before.ToText(), after.ToText()));
    }
}

/// A node that is active in a save is entered again by each resume.
void RequireNoRewardIn(const SerializablePlayerData& save) {
    for (const int index : save.currentQuestNodes) {
        const auto node = Content::Load<QuestGraph>("Assets/Quests/" + save.currentQuest)->Nodes().at(index);
        if (node.As<GiveGold>() || node.As<GiveDeployableItem>())
            throw std::runtime_error("the save holds the reward " + node->Name() + ", which it would give again");
    }
}

void QuitAndResume(Run& run) {
    RequireNoRewardIn(DataManager::Instance()->playerData);
    run.Relaunch().menus.PlaySlot(0);
}

}

std::vector<std::string> PlayCampaign(Run& run) {
    StartNewGame(run);
    std::vector<std::string> saves;
    std::set<std::string> stagesSaved;
    const bool keepsSaves = !run.options.savesFolder.empty() || run.options.monkeyFrames > 0;
    while (!Situation::IsCampaignOver()) {
        run.Current().player.MakeMove();
        if (keepsSaves && Situation::HasControl() && !stagesSaved.contains(Situation::QuestStage()) &&
            SaveThroughThePauseMenu(run.Current()))
            stagesSaved.insert(Situation::QuestStage());
        AddUnique(saves, Run::StoredSave());
    }
    return saves;
}

void ResumeEverywhere(Run& run) {
    StartNewGame(run);
    std::set<std::string> stagesResumed;
    std::set<std::string> savePointsResumed;
    std::string knownSave = Run::StoredSave();
    int comparisons = 0;
    while (!Situation::IsCampaignOver()) {
        run.Current().player.MakeMove();
        const std::string stage = fmt::format("{} {}", Situation::QuestsCompleted(), Situation::QuestStage());
        if (Situation::HasArrived() && Run::StoredSave() != knownSave) {
            // The game has saved by itself. Whatever happened since is lost, as in a power cut.
            const SerializablePlayerData& data = DataManager::Instance()->playerData;
            const int node = data.currentQuestNodes.empty() ? -1 : data.currentQuestNodes.back();
            if (savePointsResumed.insert(fmt::format("{} {} {}", Situation::QuestsCompleted(), data.currentQuest, node))
                    .second) {
                std::string error;
                const Json before = Json::Parse(Run::StoredSave(), error).value();
                QuitAndResume(run);
                // A save point saves while its own node is active, and a resume passes that node again.
                if (const std::optional<Json> after = SaveThroughThePauseMenu(run.Current())) {
                    RequireSameHoldings(before, *after, "currentQuestNodes");
                    ++comparisons;
                }
            }
        } else if (Situation::HasControl() && !stagesResumed.contains(stage)) {
            if (const std::optional<Json> before = SaveThroughThePauseMenu(run.Current())) {
                stagesResumed.insert(stage);
                QuitAndResume(run);
                if (const std::optional<Json> after = SaveThroughThePauseMenu(run.Current())) {
                    RequireSameHoldings(*before, *after);
                    ++comparisons;
                }
            }
        }
        knownSave = Run::StoredSave();
    }
    fmt::print("resumed at {} stages and {} save points, and compared the saves before and after {} times\n",
               stagesResumed.size(), savePointsResumed.size(), comparisons);
}

}
