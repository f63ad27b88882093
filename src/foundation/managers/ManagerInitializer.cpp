/*
 * Boots the game: it creates the managers from their templates one after another, then sends the
 * player to the first scene. InitializeManagers runs this as a routine and ends in StartNewGame or
 * ContinueGame, as the player data says. DestroyManagers takes the managers down again and then
 * the initializer itself.
 */
#include "foundation/managers/ManagerInitializer.h"

#include "engine/Engine.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/saves/SaveLoadService.h"
#include "foundation/scenes/SceneManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr float pauseBetweenManagers = 0.5f;

void StartNewGame(DataManager& data) {
    data.playerData.isNewSave = false;
    data.GetSaveLoadService()->AddSlotWhenFull();
    SceneManager::Instance()->GoToScene("FirstCharacterEditor");
}

void ContinueGame(DataManager& data) {
    // A reference into the player data, so the fallback below replaces the saved region there as
    // well.
    GlobaCharacterPositionInfo& start = data.playerData.startingRegion;
    if (!start.GetRegionDef()) {
        Log::Warning("the saved region \"{}\" does not exist; starting where a new game does", start.regionDefName);
        start = data.defaultPlayerData->data.startingRegion;
    }
    if (start.HasPosition())
        SceneManager::Instance()->GoToRegion(start.GetRegionDef(), start.GetPosition());
    else
        SceneManager::Instance()->GoToRegion(start.GetRegionDef(), start.positionMarkerTag);
}

// Holds its own copy of the list, which it can shorten across frames. It goes from back to front,
// so a manager is torn down before those created ahead of it, one a frame.
Routine TearDown(Ref<SceneObject> initializer, std::vector<Ref<SceneObject>> managers) {
    for (; !managers.empty(); managers.pop_back()) {
        if (managers.back())
            managers.back()->GetComponent<ManagerBase>()->DestroyThyself();
        co_await NextFrame();
    }
    Destroy(initializer);
}

}

void ManagerInitializer::Describe(Fields& fields) {
    fields("managerTemplates", managerTemplates);
    fields("onManagerCreated", onManagerCreated);
    fields("onManagerReady", onManagerReady);
}

void ManagerInitializer::OnCreated() {
    Owner().KeepAcrossScenes();
    StartRoutine(InitializeManagers());
}

Routine ManagerInitializer::InitializeManagers() {
    for (const Ref<Template>& managerTemplate : managerTemplates) {
        const Ref<SceneObject> object = Instantiate(managerTemplate, Owner());
        const Ref<ManagerBase> manager = latestManager = object->GetComponent<ManagerBase>();
        Log::Info("{} created", object->Name());
        onManagerCreated.Raise(manager);
        // The next manager is not created until this one is ready, so managerTemplates must list a
        // manager after those it uses while starting. One that never becomes ready holds the boot
        // here.
        while (!manager->IsInitialized())
            co_await NextFrame();
        Log::Info("{} is ready", object->Name());
        onManagerReady.Raise(manager);
        managers.push_back(object);
        co_await Seconds(pauseBetweenManagers);
    }
    co_await NextFrame();
    Log::Info("All managers ready.");
    Log::Info("Starting: {}", SceneManager::Instance()->StartingScene());

    DataManager& data = *DataManager::Instance();
    if (data.playerData.isNewSave)
        StartNewGame(data);
    else
        ContinueGame(data);
}

Routine ManagerInitializer::DestroyManagers() {
    return TearDown(Owner(), managers);
}

}
