/*
 * Polls each frame for two occasions to give hints: the game's start, once, and each idle moment
 * that the base class reports. Both end in PointAt, which gathers the rooms' action names and
 * shows them.
 */
#include "minigames/lighttrapping/LTrappingHelpSystem.h"

#include "engine/Engine.h"
#include "minigames/help/MinigameHelpAction.h"
#include "minigames/lighttrapping/LTrappingManager.h"
#include "minigames/lighttrapping/maze/LTrappingMazeRoom.h"

namespace Brindlecove {

using namespace Engine;

void LTrappingHelpSystem::OnBegin() {
    Prepare(*LTrappingManager::Instance()->config);
}

void LTrappingHelpSystem::OnFrame() {
    InitialHelp();
    CheckInactivity();
}

void LTrappingHelpSystem::InitialHelp() {
    // The order matters: `initialized` is set only once the game is ready, so the first hints wait
    // for the rooms and are not lost.
    if (LTrappingManager::Instance()->gameInitialized && !std::exchange(initialized, true))
        PointAt(Rooms::All);
}

void LTrappingHelpSystem::CheckInactivity() {
    if (TakeIdleMoment())
        ShowHelpSystem();
}

void LTrappingHelpSystem::ShowHelpSystem() {
    PointAt(Rooms::Occupied);
}

void LTrappingHelpSystem::PointAt(Rooms which) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& object : LTrappingManager::Instance()->rooms) {
        const LTrappingMazeRoom& room = *object->GetComponent<LTrappingMazeRoom>();
        // Occupancy is read at the moment of the hint, so rooms that animals have left drop out.
        if (which == Rooms::All || !room.animalsInRoom.empty())
            names.push_back(room.actionHelp->actionName);
    }
    Help().ResetTimeInteraction();
    Show(names);
}

}
