/*
 * Lets a test write a quest as a few JSON nodes and follow how it runs. QuestGame puts them behind
 * a start node in a quest named Trial and starts a game that offers it; Begin then leaves the
 * start node for "first". Probe nodes add their names to one static list as they are entered, and
 * TakeEntries hands that list over and empties it.
 */
#pragma once

#include "characters/CharacterInputManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/content/TypeRegistry.h"
#include "foundation/data/DataManager.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestEventNode.h"
#include "quests/QuestManager.h"
#include "support/StartedGame.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {

/// A node that notes each entry. It stays active, unless it `passes` on at once.
class Probe : public QuestEventNode {
public:
    void Describe(Engine::Fields& fields) override {
        QuestEventNode::Describe(fields);
        fields("passes", passes);
        fields("onEntry", onEntry);
    }

    // Its own name goes in before it exits other nodes, so a probe entered as a result is listed
    // after it.
    Engine::Routine OnEnter() override {
        entries.push_back(Name());
        for (const auto& other : onEntry.connections)
            other.As<QuestEventNode>()->Exit();
        if (passes)
            Exit();
        else
            co_await QuestEventNode::OnEnter();
        // A routine that is stopped before this second is over leaves finishedRuns unchanged.
        co_await Engine::Seconds(1);
        ++finishedRuns;
    }

    // Not a coroutine itself: the note and the exits happen during the call, before the base
    // routine is even made.
    Engine::Routine OnSceneLoaded() override {
        entries.push_back("scene " + Name());
        for (const auto& other : onEntry.connections)
            other.As<QuestEventNode>()->Exit();
        return QuestEventNode::OnSceneLoaded();
    }

    bool passes = false;
    /// Nodes that it exits when it is entered and when a scene has loaded.
    Engine::OutputPort onEntry;
    int finishedRuns = 0;
    static inline std::vector<std::string> entries;
};

/// The game with one available quest, "Trial", of the given nodes. They follow a start node that leads to "first".
class QuestGame : public StartedGame {
public:
    explicit QuestGame(const std::string& nodes, SaveSetup save = {}, GameSetup setup = {})
        : StartedGame(WithTrial(std::move(save)), SetupFor(nodes, std::move(setup))) {}

    static QuestManager& Quests() { return *QuestManager::Instance(); }
    static Engine::Ref<QuestGraph> Trial() { return Engine::Content::Load<QuestGraph>(path); }
    template <class T = QuestEventNode>
    static T& NodeNamed(std::string_view name) {
        return *Trial()->FindNode(name).As<T>();
    }
    static void Begin() { NodeNamed("start").Exit(); }
    static bool IsLocked() { return CharacterInputManager::Instance()->IsInputLocked(); }

    static std::vector<std::string> ActiveNames() {
        std::vector<std::string> names;
        for (const auto& node : Quests().activeQuestNodes)
            names.push_back(node->Name());
        return names;
    }

    /// The probes that have been entered since the last call.
    static std::vector<std::string> TakeEntries() { return std::exchange(Probe::entries, {}); }

    // The text in nodes must be JSON objects with commas between them but none at the end. Other
    // files in setup are kept, while its registerTypes is replaced. Entries are static and outlive
    // a game, so they are cleared here for the next one.
    static GameSetup SetupFor(const std::string& nodes, GameSetup setup = {}) {
        setup.files[path + ".json"] = R"({"type": "QuestGraph", "questId": "Trial", "nodes": [
            {"name": "start", "type": "QuestStart", "exit": "first"},)" +
                                      nodes + "]}";
        setup.registerTypes = [](Engine::TypeRegistry& types) { types.Add<Probe>(); };
        Probe::entries.clear();
        return setup;
    }

private:
    static inline const std::string path = "Assets/Quests/Trial";

    static SaveSetup WithTrial(SaveSetup save) {
        save.extraQuests.push_back(path);
        return save;
    }
};

}
