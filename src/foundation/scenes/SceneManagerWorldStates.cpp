/*
 * Keeps the world states as two lists, of which only the permanent one is copied into the player
 * data. Each change raises onWorldStatesChanged, while adding a state already in its list or
 * removing an absent one stays silent.
 */
#include "foundation/scenes/SceneManager.h"

#include "engine/Engine.h"
#include "foundation/data/DataManager.h"

namespace Brindlecove {

using namespace Engine;

bool SceneManager::HasState(std::string_view state) const {
    return Contains(permanentStates, state) || Contains(temporaryStates, state);
}

void SceneManager::AddTemporaryState(const std::string& state) {
    if (AddUnique(temporaryStates, state))
        onWorldStatesChanged.Raise();
}

void SceneManager::RemoveTemporaryState(const std::string& state) {
    // HasState can still be true afterwards, if the same state is also permanent.
    if (RemoveFirst(temporaryStates, state))
        onWorldStatesChanged.Raise();
}

void SceneManager::AddPermanentState(const std::string& state) {
    if (!AddUnique(permanentStates, state))
        return;
    DataManager::Instance()->playerData.worldPermanentStates.push_back(state);
    onWorldStatesChanged.Raise();
}

void SceneManager::RemovePermanentState(const std::string& state) {
    if (!RemoveFirst(permanentStates, state))
        return;
    RemoveFirst(DataManager::Instance()->playerData.worldPermanentStates, state);
    onWorldStatesChanged.Raise();
}

}
