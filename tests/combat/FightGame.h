/*
 * Starts the game inside a quest made of a single fight, so that a test need not play its way
 * there. A Fight gives the place and the JSON fields of the fight's node; SaveFor turns it into a
 * save that stands at this node, and SetupFor into the quest file that the save refers to. When
 * the fight is over the quest goes on to a last node that adds a state to the scene, and IsWon
 * looks for that state.
 */
#pragma once

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestManager.h"
#include "support/players/QuestPlayer.h"

namespace Brindlecove::Testing {

/// The game, resumed in a quest that is one fight. The player has the blaster and no upgrade.
class FightGame : public StartedGame {
public:
    using Device = QuestPlayer::Device;

    struct Fight {
        std::string region;
        std::string marker;
        /// The fields of the quest's node.
        std::string node;
    };

    // The name and the number go into the two pairs of braces, in that order; any other brace in
    // this text would have to be doubled for fmt.
    static Fight Wave(const std::string& enemy, int count) {
        return {"Quay", "fight-a",
                fmt::format(R"("type": "DefeatEnemies", "enemyDef": "Resources/CharacterDefs/{}", "count": {},
                    "spawnpointId": "from-market", "cameraPositionMarkerId": "fight-a", "spawnRadius": 0.5)",
                            enemy, count)};
    }

    static Fight Boss() {
        return {"Hall", "arena-south", R"("type": "DefeatBoss", "bossPrefab": "Templates/Boss/Dredger",
            "spawnpointId": "boss-spawn", "cameraPositionMarkerId": "arena-south", "defeatPointId": "boss-defeat",
            "leftArenaMarginTiles": 9, "rightArenaMarginTiles": 9, "topArenaMarginTiles": 9,
            "bottomArenaMarginTiles": 6)"};
    }

    // The fixed default seed gives repeated runs the same start for their random numbers.
    explicit FightGame(const Fight& fight, Device device = Device::Keyboard, std::uint64_t seed = 1)
        : StartedGame(SaveFor(fight), SetupFor(fight, device, seed)) {}

    static bool IsWon() { return SceneManager::Instance()->HasState("won"); }
    // This is the manager's own list and not a copy, so it changes while the game runs.
    static EntityManager::Characters& Enemies() { return EntityManager::Instance()->enemies; }

    /// Does nothing until the player has fallen and the fight has begun again.
    [[nodiscard]] bool Lose() {
        // Waits first for the fall, up to 300 s, and then for a player who stands again. It is
        // false if either does not come in time.
        return RunUntil([] { return Player().destroyed; }, 300) && RunUntil([] { return !Player().destroyed; });
    }

private:
    static SaveSetup SaveFor(const Fight& fight) {
        const auto resume = [](SerializablePlayerData& data) {
            data.skillsUnlocked = data.skillsActive = {"skill_nanoblaster"};
            data.currentQuest = "Fight";
            // Counts from 0 in the list of nodes below: 0 is the start, 1 the fight.
            data.currentQuestNodes = {1};
        };
        return {fight.region, fight.marker, resume, {"Assets/Quests/Fight"}};
    }

    static GameSetup SetupFor(const Fight& fight, Device device, std::uint64_t seed) {
        const std::string quest = R"({"type": "QuestGraph", "questId": "Fight", "nodes": [
            {"name": "start", "type": "QuestStart", "exit": "fight"},
            {"name": "fight", "exit": "won", )" +
                                  fight.node + R"(},
            {"name": "won", "type": "AddSceneState", "stateTag": "won"}]})";
        return {.files = {{"Assets/Quests/Fight.json", quest}},
                .platform = device == Device::Touch ? Engine::Platform::Android : Engine::Platform::Desktop,
                .seed = seed};
    }
};

}
