#pragma once

#include "foundation/saves/SerializablePlayerData.h"
#include "support/Hands.h"
#include "support/HeadlessGame.h"

namespace Brindlecove {
class Character;
}

namespace Brindlecove::Testing {

/// The save that a `StartedGame` continues: the default preset without any quest, changed as the test likes.
struct SaveSetup {
    std::string region = "Workshop";
    std::string marker = "default";
    std::function<void(SerializablePlayerData&)> edit = {};
    /// Quest assets that the data manager does not list, such as a test's own, by path. Each is available.
    std::vector<std::string> extraQuests = {};
};

/// The real game, started from a save through the start-up scene, with the player standing in the world.
class StartedGame : public HeadlessGame {
public:
    explicit StartedGame(const SaveSetup& save = {}, const GameSetup& setup = {});

    /// Steps until no scene change is under way.
    void AwaitArrival();
    /// Tears the managers down and starts again from what the store holds.
    void Restart();

    static Character& Player();
    static SerializablePlayerData& Data();

    Hands hands{*this};

private:
    void Boot();
};

}
