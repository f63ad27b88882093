#include "playthrough/Modes.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "combat/ai/CombatAIAgent.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/definitions/RewardDef.h"
#include "foundation/definitions/StatUpgrade.h"
#include "foundation/scenes/SceneManager.h"
#include "playthrough/Run.h"
#include "playthrough/Situation.h"
#include "quests/QuestGraph.h"
#include "quests/nodes/rewards/PopupNodes.h"
#include "ui/UIManager.h"
#include "ui/pause/PauseMenuController.h"
#include "world/loot/ItemDrop.h"
#include "world/props/Lever.h"
#include "world/props/PushableProp.h"

#include <fmt/ranges.h>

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

/// Takes out of what was lost the chest's coins that the purse has gained since, with what they added to it: the coin
/// magnet may have pulled them in from beside the resumed player before the second save. Coins that are gone without
/// adding just as much to the purse stay lost.
void AllowForCoinsPickedUp(std::vector<std::string>& lost, std::vector<std::string>& gained) {
    constexpr std::string_view dropKey = "chestDropsOnGround ";
    constexpr std::string_view purseKey = "currency ";
    const auto coinValue = [dropKey](const std::string& holding) {
        std::string error;
        const std::optional<Json> drop =
            holding.starts_with(dropKey) ? Json::Parse(holding.substr(dropKey.size()), error) : std::nullopt;
        const Ref<CurrencyDrop> coin =
            drop ? Content::Load<ItemDrop>("Assets/Drops/" + (*drop)["itemDropName"].AsString()).As<CurrencyDrop>()
                 : nullptr;
        return coin ? coin->Value() : 0;
    };
    int picked = 0;
    for (const std::string& holding : lost)
        picked += coinValue(holding);
    const auto purse = [purseKey](const std::string& holding) { return holding.starts_with(purseKey); };
    const auto was = std::ranges::find_if(lost, purse);
    const auto is = std::ranges::find_if(gained, purse);
    if (picked > 0 && was != lost.end() && is != gained.end() &&
        std::stoi(is->substr(purseKey.size())) == std::stoi(was->substr(purseKey.size())) + picked) {
        lost.erase(was);
        gained.erase(is);
        std::erase_if(lost, [&coinValue](const std::string& holding) { return coinValue(holding) > 0; });
    }
}

void RequireSameHoldings(const Json& before, const Json& after, std::string_view leftOut = {}) {
    const std::multiset<std::string> held = HoldingsOf(before, leftOut);
    const std::multiset<std::string> holds = HoldingsOf(after, leftOut);
    std::vector<std::string> lost;
    std::vector<std::string> gained;
    std::ranges::set_difference(held, holds, std::back_inserter(lost));
    std::ranges::set_difference(holds, held, std::back_inserter(gained));
    AllowForCoinsPickedUp(lost, gained);
    std::vector<std::string> differences = lost;
    differences.insert(differences.end(), gained.begin(), gained.end());
    if (!differences.empty()) {
        throw std::runtime_error(fmt::format("resuming has lost or doubled {}\nbefore: {}\nafter: {}",
                                             differences.front(), before.ToText(), after.ToText()));
    }
}

/// Everyone in the region but the foes, who are made anew by a resumed fight, and but the player during a fight: the
/// name of each, and where it stands.
struct Standing {
    std::string region;
    std::multimap<std::string, Vec2> characters;
    std::string player;
    bool isFight = false;
    /// A resumed fight starts again, so that the game as it was may have won it while it stood still.
    std::string questStage;
    /// The plates that a crate holds down, by the path of each.
    std::set<std::string> platesUnderCrates;
};

std::set<std::string> PlatesUnderCrates() {
    std::set<std::string> plates;
    const std::vector<Ref<PushableProp>> crates = FindComponents<PushableProp>();
    for (const Ref<Lever>& lever : Lever::InWorld()) {
        if (std::ranges::any_of(
                crates, [&lever](const Ref<PushableProp>& crate) { return lever->IsPressedBy(crate->Owner()); }))
            plates.insert(lever->Owner().Path());
    }
    return plates;
}

/// Lets the game play on, with no hand on a device, until no one but the foes has moved for a while, and tells who
/// stands where then. Nothing when a scene change comes first, or when someone moves on and on.
std::optional<Standing> WhoStandsOnceStill(Launch& launch) {
    constexpr int stillFrames = 30;
    constexpr float stillDistance = 0.002f;
    constexpr float patienceSeconds = 15;
    const auto whoStands = [] {
        Standing standing;
        if (const Ref<RegionDef> region = SceneManager::Instance()->currentRegion)
            standing.region = region->Name();
        const EntityManager& entities = *EntityManager::Instance();
        // In a fight the foes' blows knock the player about.
        standing.isFight = SceneManager::Instance()->isInCombat;
        standing.player = entities.playerCharacterDef->Name();
        standing.questStage = Situation::QuestStage();
        for (const Ref<Character>& character : entities.characters) {
            if (character && !character->destroyed && character->Owner().ActiveInHierarchy() &&
                !Contains(entities.enemies, character) && !character->GetComponent<CombatAIAgent>() &&
                !(standing.isFight && character == entities.playerCharacter))
                standing.characters.emplace(character->characterDef->Name(), character->Owner().Position2D());
        }
        return standing;
    };
    const auto same = [](const Standing& one, const Standing& other) {
        return one.region == other.region &&
               std::ranges::equal(one.characters, other.characters, [](const auto& first, const auto& second) {
                   return first.first == second.first && Distance(first.second, second.second) < stillDistance;
               });
    };

    launch.player.LetGo();
    const std::string region = whoStands().region;
    Standing last;
    int still = 0;
    const float deadline = Time::UnscaledNow() + patienceSeconds;
    while (still < stillFrames) {
        if (Time::UnscaledNow() > deadline)
            return std::nullopt;
        launch.game.Step();
        if (!Situation::HasArrived() || !SceneManager::Instance()->IsWorldReady())
            return std::nullopt;
        Standing now = whoStands();
        if (now.region != region)
            return std::nullopt;
        still = same(now, last) ? still + 1 : 0;
        last = std::move(now);
    }
    last.platesUnderCrates = PlatesUnderCrates();
    return last;
}

/// Characters stop within a cell of where they walk to, and the player's bumps on the way push a villager aside by a
/// step or so, which a resume puts right.
void RequireSameStanding(const Standing& before, const Standing& after) {
    constexpr float nearEnough = 2.5f;
    const auto list = [](const Standing& standing) {
        std::string text = standing.region + ":";
        for (const auto& [name, place] : standing.characters)
            text += fmt::format(" {} ({:.1f}, {:.1f})", name, place.x, place.y);
        return text;
    };
    const auto elsewhere = [&](const Standing& one, const Standing& other) {
        for (const auto& [name, place] : one.characters) {
            const auto [first, last] = other.characters.equal_range(name);
            if (std::none_of(first, last,
                             [&](const auto& entry) { return Distance(entry.second, place) < nearEnough; }))
                return true;
        }
        return false;
    };
    // A fight may end on one side only as they stand still.
    const auto apart = [&](Standing one, Standing other) {
        if (one.isFight || other.isFight) {
            one.characters.erase(one.player);
            other.characters.erase(other.player);
        }
        return one.region != other.region || elsewhere(one, other) || elsewhere(other, one);
    };
    if (apart(before, after)) {
        throw std::runtime_error(
            fmt::format("resuming has moved someone\nbefore: {}\nafter: {}", list(before), list(after)));
    }
    if (before.platesUnderCrates != after.platesUnderCrates) {
        throw std::runtime_error(
            fmt::format("resuming has moved a crate onto or off a plate in {}\nbefore: {}\nafter: {}", before.region,
                        fmt::join(before.platesUnderCrates, ", "), fmt::join(after.platesUnderCrates, ", ")));
    }
}

/// A node that is active in a save is entered again by each resume.
void RequireNoRewardIn(const Json& save) {
    const std::string quest = save["currentQuest"].AsString();
    for (const Json& index : save["currentQuestNodes"].AsArray()) {
        const auto node =
            Content::Load<QuestGraph>("Assets/Quests/" + quest)->Nodes().at(static_cast<int>(index.AsInteger()));
        if (node.As<GiveGold>() || node.As<GiveDeployableItem>())
            throw std::runtime_error("the save holds the reward " + node->Name() + ", which it would give again");
    }
}

/// Quits, and plays on from the save. Before that the game as it was plays on a little, and tells who stood where once
/// all had stopped walking.
std::optional<Standing> QuitAndResume(Run& run, const std::string& save) {
    std::string error;
    RequireNoRewardIn(Json::Parse(save, error).value());
    std::optional<Standing> before = WhoStandsOnceStill(run.Current());
    run.Relaunch(save).menus.PlaySlot(0);
    return before;
}

/// Asks the resumed game who stands where once all have stopped walking.
void CompareStanding(Run& run, const std::optional<Standing>& before, int& comparisons) {
    if (!before)
        return;
    if (const std::optional<Standing> after = WhoStandsOnceStill(run.Current());
        after && after->questStage == before->questStage) {
        RequireSameStanding(*before, *after);
        ++comparisons;
    }
}

/// Goes back for the chests that the way has passed by, saves, and reads in the save that each chest has been opened,
/// that nothing it gave lies on the ground, and that every upgrade and every set of pieces is held.
void RequireTreasureGathered(Run& run) {
    const auto gathered = [] {
        const SerializablePlayerData& data = DataManager::Instance()->playerData;
        return std::pair(data.openedChests.size(), data.chestDropsOnGround.size());
    };
    for (auto last = gathered(); run.Current().player.GatherLeftTreasure();) {
        if (const auto now = gathered(); std::exchange(last, now) != now)
            run.NoteProgress();
    }
    const std::optional<Json> save = SaveThroughThePauseMenu(run.Current());
    if (!save)
        throw std::runtime_error("the game could not be saved at the end");
    const auto listed = [&save](std::string_view key, std::string_view entry) {
        return std::ranges::any_of((*save)[key].AsArray(),
                                   [entry](const Json& each) { return each.AsString() == entry; });
    };
    std::vector<std::string> missing;
    for (const auto& [id, region] : ChestsOfTheGame()) {
        if (!listed("openedChests", id))
            missing.push_back(fmt::format("the chest {} in {}", id, region->Name()));
    }
    for (const Json& drop : (*save)["chestDropsOnGround"].AsArray())
        missing.push_back(
            fmt::format("the {} on the ground from {}", drop["itemDropName"].AsString(), drop["chestId"].AsString()));
    for (const Ref<StatUpgrade>& upgrade : Resources::LoadAll<StatUpgrade>("StatUpgrades")) {
        if (!listed("ownedStatUpgrades", upgrade->Name()))
            missing.push_back("the upgrade " + upgrade->Name());
    }
    for (const Ref<CollectableItemDef>& set : DataManager::Instance()->collectableItems) {
        const auto& stacks = (*save)["ownedCollectableItems"].AsArray();
        const auto held = std::ranges::find_if(
            stacks, [&set](const Json& stack) { return stack["itemDefName"].AsString() == set->Name(); });
        if (held == stacks.end() || (*held)["stackSize"].AsInteger() < set->maxStackSize)
            missing.push_back("a piece of the " + set->Name());
        else if (set->Reward() && !listed("claimedRewards", set->Reward()->Name()))
            missing.push_back("the reward " + set->Reward()->Name());
    }
    if (!missing.empty())
        throw std::runtime_error(fmt::format("the campaign has left {} behind, and more", missing.front()) + "\n" +
                                 save->ToText());
    fmt::print("opened {} chests and took all they gave\n", Count(ChestsOfTheGame()));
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
    RequireTreasureGathered(run);
    run.wayOn.Require();
    return saves;
}

void ResumeEverywhere(Run& run) {
    StartNewGame(run);
    std::set<std::string> stagesResumed;
    std::set<std::string> savePointsResumed;
    std::string knownSave = Run::StoredSave();
    int comparisons = 0;
    int standingComparisons = 0;
    while (!Situation::IsCampaignOver()) {
        run.Current().player.MakeMove();
        const std::string stage = fmt::format("{} {}", Situation::QuestsCompleted(), Situation::QuestStage());
        if (Situation::HasArrived() && Run::StoredSave() != knownSave) {
            // The game has saved by itself. Whatever happened since is lost, as in a power cut.
            const SerializablePlayerData& data = DataManager::Instance()->playerData;
            const int node = data.currentQuestNodes.empty() ? -1 : data.currentQuestNodes.back();
            if (savePointsResumed.insert(fmt::format("{} {} {}", Situation::QuestsCompleted(), data.currentQuest, node))
                    .second) {
                const std::string save = Run::StoredSave();
                std::string error;
                const Json before = Json::Parse(save, error).value();
                const std::optional<Standing> standing = QuitAndResume(run, save);
                // A save point saves while its own node is active, and a resume passes that node again.
                if (const std::optional<Json> after = SaveThroughThePauseMenu(run.Current())) {
                    RequireSameHoldings(before, *after, "currentQuestNodes");
                    ++comparisons;
                }
                CompareStanding(run, standing, standingComparisons);
            }
        } else if (Situation::HasControl() && !stagesResumed.contains(stage)) {
            if (const std::optional<Json> before = SaveThroughThePauseMenu(run.Current())) {
                stagesResumed.insert(stage);
                const std::optional<Standing> standing = QuitAndResume(run, Run::StoredSave());
                if (const std::optional<Json> after = SaveThroughThePauseMenu(run.Current())) {
                    RequireSameHoldings(*before, *after);
                    ++comparisons;
                }
                CompareStanding(run, standing, standingComparisons);
            }
        }
        knownSave = Run::StoredSave();
    }
    RequireTreasureGathered(run);
    fmt::print("resumed at {} stages and {} save points, and compared the saves before and after {} times and who "
               "stands in the region {} times\n",
               stagesResumed.size(), savePointsResumed.size(), comparisons, standingComparisons);
}

}
