/*
 * Brings the game from a written save to a world that a test can act in. The constructor builds
 * the save from the default preset, stores it and only then boots, because the start-up scene
 * continues from what the store holds. Restarting takes the same boot path, after the old managers
 * are gone.
 */
#include "support/StartedGame.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "foundation/data/DataManager.h"
#include "foundation/managers/ManagerInitializer.h"
#include "foundation/saves/SaveLoadService.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/GameKickoff.h"
#include "quests/QuestManager.h"

namespace Brindlecove::Testing {

using namespace Engine;

StartedGame::StartedGame(const SaveSetup& save, const GameSetup& setup) : HeadlessGame(setup) {
    DataManager& authored = *Content::Load<Template>("Templates/Managers/DataManager")->GetComponent<DataManager>();
    SerializablePlayerData data = authored.defaultPlayerData->GetData();
    data.isNewSave = false;
    data.playerName = "Robin";
    data.questsAvailable.clear();
    data.startingRegion.regionDefName = save.region;
    data.startingRegion.positionMarkerTag = save.marker;
    // The quest joins the template's own list as well as the save, which names quests only by
    // name. As `authored` is a reference, this must happen before the managers start from that
    // template.
    for (const std::string& path : save.extraQuests)
        data.questsAvailable.push_back(authored.quests.emplace_back(Content::Load<QuestGraph>(path))->Name());
    // The edit runs last, so it can override everything set above.
    if (save.edit)
        save.edit(data);
    if (!authored.GetSaveLoadService()->SaveData(data))
        throw std::runtime_error("the test's save could not be written");
    Boot();
}

void StartedGame::Boot() {
    LoadScene("Startup");
    AwaitArrival();
}

void StartedGame::AwaitArrival() {
    const auto arrived = [] {
        const Ref<SceneManager> scenes = SceneManager::Instance();
        // All three are needed: early on there is no manager yet, and before the first load begins
        // the manager is idle while "Startup" is still the active scene.
        return scenes && !scenes->IsLoading() && Scenes::ActiveName() != "Startup";
    };
    if (!RunUntil(arrived))
        throw std::runtime_error("the scene change never ended; the scene is " + Scenes::ActivePath());

    // A test without the first quest need not stand through its kick-off.
    const Ref<GameKickoff> kickoff = FindComponent<GameKickoff>();
    if (kickoff && !QuestManager::Instance()->IsQuestUnlocked(kickoff->startingQuest))
        kickoff->Owner().SetActive(false);
}

void StartedGame::Restart() {
    const Ref<ManagerInitializer> initializer = FindComponent<ManagerInitializer>();
    LoadScene("TitleScreen");
    // The reference turns false once its object is destroyed. Booting earlier would let the old
    // managers meet the new ones.
    if (!RunUntil([&initializer] { return !initializer; }))
        throw std::runtime_error("the managers were not torn down");
    Boot();
}

Character& StartedGame::Player() {
    return *EntityManager::Instance()->playerCharacter;
}

SerializablePlayerData& StartedGame::Data() {
    return DataManager::Instance()->playerData;
}

}
