/*
 * Answers questions about the player data by matching its names and ids against the loaded
 * definitions, and makes the changes that unlock, own, activate or complete something. The player
 * data holds only strings or small records, never definitions, so the getters build a fresh list
 * at each call. The changes touch `playerData` in memory alone; they last beyond the session only
 * once the game is saved.
 */
#include "foundation/data/DataManager.h"

#include "engine/Engine.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/CharacterMapDef.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/definitions/Lookups.h"
#include "foundation/definitions/RewardDef.h"
#include "foundation/definitions/SkillDef.h"
#include "foundation/definitions/StatUpgrade.h"
#include "quests/QuestGraph.h"

namespace Brindlecove {

using namespace Engine;

Ref<CharacterDef> DataManager::GetCharacterDefByName(std::string_view name) const {
    return FindByName(characters, name);
}

Ref<Template> DataManager::GetRigByName(std::string_view name) const {
    Ref<Template> rig = FindByName(downloadedRigs, name);
    // The rigs arrive by download, so a call before that has finished ends here as well. The
    // caller still gets none and has to check for it.
    if (!rig)
        Log::Error(
            "Could not find rig with name {}. Check that it is published as downloadable content with the label 'rig'.",
            name);
    return rig;
}

DataManager::Defs<CharacterMapDef> DataManager::GetSelectedCharacterMaps() const {
    return FindEachByName(characterMaps, playerData.selectedCharacterMaps);
}

DataManager::Defs<CharacterMapDef> DataManager::GetUnlockedCharacterMaps() const {
    return FindEachByName(characterMaps, playerData.unlockedCharacterMaps);
}

DataManager::Defs<ItemDef> DataManager::GetOwnedDeployableItems() const {
    Defs<ItemDef> items;
    // Saved items are records, not plain names, so the name is taken out of each one. The result
    // has one entry for each record, in the saved order.
    for (const ItemInfo& info : playerData.ownedDeployableItems)
        items.emplace_back(FindByNameIgnoringCase(deployableItems, info.itemDefName));
    return items;
}

DataManager::Defs<QuestGraph> DataManager::GetAvailableQuests() const {
    return FindEachByName(quests, playerData.questsAvailable);
}

DataManager::Defs<QuestGraph> DataManager::GetCompletedQuests() const {
    return FindEachByName(quests, playerData.questsCompleted);
}

DataManager::Defs<SkillDef> DataManager::GetUnlockedSkills() const {
    return FindEachByName(skillDefs, playerData.skillsUnlocked);
}

DataManager::Defs<SkillDef> DataManager::GetSkills() const {
    return FindEachByName(skillDefs, playerData.skillsActive);
}

DataManager::Defs<StatUpgrade> DataManager::GetStatUpgrades() const {
    return FindEachByName(statUpgradeDefs, playerData.statUpgrades);
}

DataManager::Defs<StatUpgrade> DataManager::GetOwnedStatUpgrades() const {
    return FindEachByName(statUpgradeDefs, playerData.ownedStatUpgrades);
}

DataManager::Defs<RewardDef> DataManager::GetClaimedRewards() const {
    return FindEachByName(Rewards, playerData.claimedRewards);
}

DataManager::Defs<LevelDef> DataManager::GetUnlockedLevels() const {
    Defs<LevelDef> levels;
    // Levels are matched by their `id`, where the other definitions here go by name.
    for (const std::string& id : playerData.levelsUnlocked)
        levels.push_back(FirstWhere(levelDefs, [&id](const auto& level) { return EqualsIgnoringCase(level->id, id); }));
    return levels;
}

DataManager::Defs<QuestGraph> DataManager::GetLevelQuests(const Ref<LevelDef>& level) const {
    // Filters a copy of the references, so `quests` itself stays whole and the matches keep its
    // order.
    Defs<QuestGraph> found = quests;
    std::erase_if(found, [&level](const Ref<QuestGraph>& quest) { return quest->level != level; });
    return found;
}

void DataManager::SetLevelUnlocked(std::string_view levelId) {
    // An id that no level has is passed over without a message.
    if (const Ref<LevelDef> level = FirstWhere(levelDefs, [levelId](const auto& def) { return def->id == levelId; }))
        SetLevelUnlocked(*level);
}

bool DataManager::SetLevelUnlocked(const LevelDef& level) {
    return AddUnique(playerData.levelsUnlocked, level.id);
}

bool DataManager::SetSkillUnlocked(std::string_view skillName) {
    const Ref<SkillDef> skill = FindByName(skillDefs, skillName);
    return skill && SetSkillUnlocked(*skill);
}

bool DataManager::SetSkillUnlocked(const SkillDef& skill) {
    // A skill that was already unlocked stops here, so a repeated call can't add it to the active
    // skills again.
    if (!AddUnique(playerData.skillsUnlocked, skill.Name()))
        return false;
    // A new skill becomes active at once; there is no separate step to equip it.
    playerData.skillsActive.push_back(skill.Name());
    return true;
}

bool DataManager::KnowsStatUpgrade(std::string_view name) const {
    if (FindByName(statUpgradeDefs, name))
        return true;
    Log::Warning("no upgrade found with name {}", name);
    return false;
}

bool DataManager::AddStatUpgrade(std::string_view name) {
    if (!KnowsStatUpgrade(name))
        return false;
    // Added without a check for duplicates, because each entry stands for one owned copy.
    playerData.ownedStatUpgrades.emplace_back(name);
    return true;
}

bool DataManager::ActivateStatUpgrade(std::string_view name) {
    // Compares copies, not mere presence. With two owned and one active, 1 >= 2 is false and
    // another is activated; the next call finds 2 >= 2 and is refused. An upgrade that isn't owned
    // gives 0 >= 0 and is refused too.
    if (!KnowsStatUpgrade(name) ||
        std::ranges::count(playerData.statUpgrades, name) >= std::ranges::count(playerData.ownedStatUpgrades, name))
        return false;
    playerData.statUpgrades.emplace_back(name);
    return true;
}

bool DataManager::DeactivateStatUpgrade(std::string_view name) {
    // Takes away one active copy and leaves the owned list alone, so that copy can be activated
    // again.
    return RemoveFirst(playerData.statUpgrades, name);
}

void DataManager::SetMainQuestCompleted(const QuestGraph& quest) {
    // The result is ignored, so a quest that wasn't available is still recorded as completed. Call
    // this once for each completion, as nothing here filters repeats.
    RemoveFirst(playerData.questsAvailable, quest.Name());
    playerData.questsCompleted.push_back(quest.Name());
}

void DataManager::SetMainQuestUnlocked(const QuestGraph& quest) {
    AddUnique(playerData.questsAvailable, quest.Name());
}

}
