/*
 * Brings the game's data into memory in two stages. `Initialize` reads the player data and the
 * local definitions, then starts the download system and returns without declaring the manager
 * ready. When that system calls back, `OnInitialized` starts `FetchAssets`, which downloads the
 * voices and then the rigs through `FetchLabel`. Only after both does it call `BecomeReady`, so
 * whatever waits for readiness can count on the downloaded lists too.
 */
#include "foundation/data/DataManager.h"

#include "characters/states/CharacterAnimatorSetup.h"
#include "characters/states/CharacterStateResolver.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Downloads.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/CharacterMapDef.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/definitions/RewardDef.h"
#include "foundation/definitions/SkillDef.h"
#include "foundation/definitions/StatUpgrade.h"
#include "foundation/saves/SaveLoadService.h"
#include "quests/QuestGraph.h"
#include "ui/title/TitleScreen.h"

namespace Brindlecove {

using namespace Engine;

void DataManager::Describe(Fields& fields) {
    fields("_saveLoadService", _saveLoadService);
    fields("defaultPlayerData", defaultPlayerData);
    fields("quests", quests);
    fields("collectableItems", collectableItems);
    fields("collectableCards", collectableCards);
    fields("Rewards", Rewards);
}

Routine DataManager::Initialize() {
    LoadPlayerData();
    LoadDefinitions();
    CharacterStateResolver::LoadStateReferences();
    CharacterAnimatorSetup::Initialize();
    Log::Info("Initializing the downloadable content system");
    // The rest of the start-up hangs on this callback: until it comes, no download begins and the
    // manager isn't ready.
    Downloads::Initialize(this, [this] { OnInitialized(); });
    co_await NextFrame();
}

void DataManager::LoadPlayerData() {
    std::optional<SerializablePlayerData> saved = _saveLoadService->LoadPlayerData();
    // With nothing saved, the game starts from a preset instead, so `playerData` is filled either
    // way.
    playerData = saved ? std::move(*saved) : GetDefaultPlayerData();
}

SerializablePlayerData DataManager::GetDefaultPlayerData() const {
    const Ref<PlayerDataPreset> preset = UI::TitleScreen::playerDataOverride;
    // The title screen's override wins over the authored preset. `defaultPlayerData` must be set
    // whenever there is no override, because the chosen preset is dereferenced.
    return (preset ? preset : defaultPlayerData)->GetData();
}

bool DataManager::HasSavedPlayerData() const {
    return _saveLoadService->HasSelectedSlotKey();
}

void DataManager::LoadDefinitions() {
    characters = Resources::LoadAll<CharacterDef>("CharacterDefs");
    characterMaps = Resources::LoadAll<CharacterMapDef>("CharacterMaps/Player");
    // Appended, since an assignment would throw away the player's maps loaded just above.
    std::ranges::move(Resources::LoadAll<CharacterMapDef>("CharacterMaps/Misc"), std::back_inserter(characterMaps));
    resourceItems = Resources::LoadAll<ResourceItemDef>("ResourceItemDefs");
    deployableItems = Resources::LoadAll<DeployableItemDef>("DeployableItemDefs");
    skillDefs = Resources::LoadAll<SkillDef>("SkillDefs");
    statUpgradeDefs = Resources::LoadAll<StatUpgrade>("StatUpgrades");
    levelDefs = Resources::LoadAll<LevelDef>("LevelDefs");
}

// Downloads everything under one label into `assets`, adding each asset as it arrives. The list is
// held by pointer across frames, so it must outlive the download; the callers pass members of this
// manager.
template <class T>
Routine DataManager::FetchLabel(std::string_view label, Defs<T>* assets, std::string_view failure) {
    _progress = 0;
    co_await NextFrame();
    const auto download = Downloads::Fetch<T>(label, this, [assets](Ref<T> asset) { assets->push_back(asset); });
    // Looks once a frame, which keeps the game running and `_progress` current while the download
    // goes on.
    while (!download->isDone) {
        _progress = download->fraction;
        co_await NextFrame();
    }
    if (download->failed) {
        Log::Error(failure);
        Host::Quit();
    }
}

void DataManager::OnInitialized() {
    Log::Info("The downloadable content system is initialized");
    StartRoutine(FetchAssets());
}

Routine DataManager::FetchAssets() {
    Log::Info("Preparing to fetch downloadable content");
    co_await NextFrame();

    Log::Info("Fetching assets");
    _loadStep = "Loading Voices";
    _fantasyStep = "Loading voices";
    co_await FetchLabel("voice", &downloadedAudios, "Voices fetch failed");

    Log::Info("Fetching rigs");
    _loadStep = "Loading Animation Rigs";
    _fantasyStep = "Loading animations";
    co_await FetchLabel("rig", &downloadedRigs, "Rig fetch failed");
    co_await BecomeReady();
}

}
