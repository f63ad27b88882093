/*
 * Hands the player over to a minigame and waits through the change of scene that brings them back.
 * Entering clears the shared completion mark on the `MinigameManager` and launches the minigame,
 * at once or on arrival. A later scene load checks that mark, and the quest goes on only if it was
 * set.
 */
#include "quests/nodes/objectives/Minigame.h"

#include "engine/Engine.h"
#include "foundation/scenes/SceneManager.h"
#include "minigames/framework/MinigameDef.h"
#include "minigames/framework/MinigameManager.h"
#include "quests/nodes/NodeChecks.h"

namespace Brindlecove {

using namespace Engine;

void Minigame::Describe(Fields& fields) {
    QuestEventNode::Describe(fields);
    fields("minigameDef", minigameDef).Means("the minigame to play");
    fields("configDef", configDef).Means("its settings for this play, such as the puzzle or the recipes");
}

void Minigame::Validate(Validator& validator) const {
    NodeChecks::RequireSet(validator, minigameDef, "minigameDef");
}

Routine Minigame::OnEnter() {
    // A mark left by an earlier minigame would otherwise meet this objective at the next scene
    // load.
    MinigameManager::Instance()->minigameCompleted = false;
    // The minigame's ending needs a place to return to.
    if (!HasArrived())
        return LaunchOnArrival();
    Launch();
    return QuestEventNode::OnEnter();
}

Routine Minigame::LaunchOnArrival() {
    co_await QuestEventNode::OnEnter();
    co_await Arrived();
    Launch();
}

void Minigame::Launch() {
    MinigameManager::Instance()->Enter(minigameDef, configDef);
}

Routine Minigame::OnSceneLoaded() {
    co_await QuestEventNode::OnSceneLoaded();
    // The exchange reads the mark and clears it in one step, so one completion cannot meet two
    // nodes. Coming back without completing leaves this node waiting.
    if (std::exchange(MinigameManager::Instance()->minigameCompleted, false))
        Exit();
}

}
