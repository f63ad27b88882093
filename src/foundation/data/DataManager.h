#pragma once

#include "foundation/managers/Manager.h"
#include "foundation/saves/SerializablePlayerData.h"

namespace Brindlecove::Engine {
class AudioClip;
class Template;
}

namespace Brindlecove::Services {
class SaveLoadService;
}

namespace Brindlecove {

class CharacterDef;
class CharacterMapDef;
class CollectableCardDef;
class CollectableItemDef;
class DeployableItemDef;
class ItemDef;
class LevelDef;
class QuestGraph;
class ResourceItemDef;
class RewardDef;
class SkillDef;
class StatUpgrade;

/// Owns the running game's player data and every definition, and gathers the saved game when asked.
///
/// The look-ups of a single name compare exactly. Those that turn a list of the player data into definitions ignore
/// case, and keep a none entry for a name without a match.
class DataManager : public Manager<DataManager> {
public:
    template <class T>
    using Defs = std::vector<Engine::Ref<T>>;

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Services::SaveLoadService> GetSaveLoadService() const { return _saveLoadService; }
    void LoadPlayerData();
    bool HasSavedPlayerData() const;
    /// Says whether the game reached the disk; only then is `GameSavedEvent` raised.
    bool SavePlayerData();

    Engine::Ref<CharacterDef> GetCharacterDefByName(std::string_view name) const;
    Engine::Ref<Engine::Template> GetRigByName(std::string_view name) const;
    Defs<CharacterMapDef> GetSelectedCharacterMaps() const;
    Defs<CharacterMapDef> GetUnlockedCharacterMaps() const;
    Defs<ItemDef> GetOwnedDeployableItems() const;
    Defs<QuestGraph> GetAvailableQuests() const;
    Defs<QuestGraph> GetCompletedQuests() const;
    Defs<SkillDef> GetUnlockedSkills() const;
    /// The skills that the player character carries.
    Defs<SkillDef> GetSkills() const;
    /// One entry for each active copy.
    Defs<StatUpgrade> GetStatUpgrades() const;
    Defs<StatUpgrade> GetOwnedStatUpgrades() const;
    Defs<RewardDef> GetClaimedRewards() const;
    Defs<LevelDef> GetUnlockedLevels() const;
    Defs<QuestGraph> GetLevelQuests(const Engine::Ref<LevelDef>& level) const;

    void SetLevelUnlocked(std::string_view levelId);
    /// Says whether the skill is newly unlocked.
    bool SetSkillUnlocked(std::string_view skillName);
    bool AddStatUpgrade(std::string_view name);
    /// Fails when every owned copy is active already.
    bool ActivateStatUpgrade(std::string_view name);
    bool DeactivateStatUpgrade(std::string_view name);
    void SetMainQuestCompleted(const QuestGraph& quest);
    void SetMainQuestUnlocked(const QuestGraph& quest);

    SerializablePlayerData playerData;

    // Authored.
    Engine::Ref<PlayerDataPreset> defaultPlayerData;
    Defs<QuestGraph> quests;
    Defs<CollectableItemDef> collectableItems;
    Defs<CollectableCardDef> collectableCards;
    Defs<RewardDef> Rewards;

    // Loaded at start.
    Defs<CharacterDef> characters;
    Defs<CharacterMapDef> characterMaps;
    Defs<ResourceItemDef> resourceItems;
    Defs<DeployableItemDef> deployableItems;
    Defs<SkillDef> skillDefs;
    Defs<StatUpgrade> statUpgradeDefs;
    Defs<LevelDef> levelDefs;
    Defs<Engine::AudioClip> downloadedAudios;
    Defs<Engine::Template> downloadedRigs;

    Engine::Event<> GameSavedEvent;

protected:
    Engine::Routine Initialize() override;

private:
    SerializablePlayerData GetDefaultPlayerData() const;
    void LoadDefinitions();
    void OnInitialized();
    Engine::Routine FetchAssets();
    template <class T>
    Engine::Routine FetchLabel(std::string_view label, Defs<T>* assets, std::string_view failure);

    void StoreQuestProgress();
    bool SetLevelUnlocked(const LevelDef& level);
    bool SetSkillUnlocked(const SkillDef& skill);
    bool KnowsStatUpgrade(std::string_view name) const;

    Engine::Ref<Services::SaveLoadService> _saveLoadService;
};

}
