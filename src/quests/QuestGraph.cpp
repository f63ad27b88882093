#include "quests/QuestGraph.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/content/Validator.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/saves/SerializablePlayerData.h"
#include "quests/nodes/objectives/QuestStart.h"
#include "quests/nodes/world/WorldNodes.h"

namespace Brindlecove {

using namespace Engine;

namespace {

/// The game knows a quest only through a data manager's list of them. The path of a data manager that leaves it out,
/// or empty when one lists it.
std::string FindUnlisting(const QuestGraph& quest) {
    std::string manager;
    for (const Ref<Template>& source : Content::LoadAll<Template>("Templates")) {
        const Ref<DataManager> data = source->Root().GetComponent<DataManager>();
        if (data &&
            std::ranges::any_of(data->quests, [&quest](const auto& listed) { return listed && &*listed == &quest; }))
            return {};
        manager = data ? source->Path() : manager;
    }
    return manager;
}

bool UnlocksQuest(const Ref<Node>& node, const QuestGraph& quest) {
    const Ref<UnlockQuest> unlock = node.As<UnlockQuest>();
    return unlock && unlock->questToUnlock && &*unlock->questToUnlock == &quest;
}

/// A quest begins when a new game holds it or another quest unlocks it.
bool IsOffered(const QuestGraph& quest) {
    for (const Ref<PlayerDataPreset>& preset : Content::LoadAll<PlayerDataPreset>("Assets/Presets")) {
        if (std::ranges::find(preset->data.questsAvailable, quest.Name()) != preset->data.questsAvailable.end())
            return true;
    }
    return std::ranges::any_of(Content::LoadAll<QuestGraph>("Assets/Quests"), [&quest](const Ref<QuestGraph>& other) {
        return std::ranges::any_of(other->Nodes(),
                                   [&quest](const Ref<Node>& node) { return UnlocksQuest(node, quest); });
    });
}

void CollectReachable(const Ref<Node>& node, std::set<Ref<Node>>& reached) {
    if (!node || !reached.insert(node).second)
        return;
    for (const OutputPort* port : node->Outputs()) {
        for (const Ref<Node>& next : port->connections)
            CollectReachable(next, reached);
    }
}

}

void QuestGraph::Describe(Fields& fields) {
    fields("questId", questId);
    fields("displayName", displayName);
    fields("isSideQuest", isSideQuest);
    fields("level", level);
}

void QuestGraph::Validate(Validator& validator) const {
    validator.Require(questId == Name(), "the questId differs from the quest's name");
    validator.Require(static_cast<bool>(FindStart()), "the quest has no QuestStart");
    if (const std::string manager = FindUnlisting(*this); !manager.empty())
        validator.Fail(
            fmt::format("the game never loads this quest: add \"{}\" to \"quests\" in {}.json", Path(), manager));
    else if (!IsOffered(*this))
        validator.Fail(
            fmt::format("nothing offers this quest: add a node {{\"type\": \"UnlockQuest\", \"questToUnlock\": "
                        "\"{}\"}} to the quest that comes before it",
                        Path()));

    std::set<Ref<Node>> reached;
    CollectReachable(FindStart(), reached);
    for (const Ref<Node>& node : Nodes())
        validator.Require(reached.contains(node), fmt::format("nothing reaches the node \"{}\"", node->Name()));
    NodeGraph::Validate(validator);
}

Ref<QuestStart> QuestGraph::FindStart() const {
    for (const Ref<Node>& node : Nodes()) {
        if (Ref<QuestStart> start = node.As<QuestStart>())
            return start;
    }
    return {};
}

void QuestGraph::ValidateNodes() const {
    Log::Info("Validating nodes");
    for (int index = 0; index < Count(Nodes()); ++index) {
        const Ref<Node>& node = Nodes()[index];
        if (!node)
            Log::Error("Node is null");
        else if (!node->Graph())
            Log::Error("Node has no graph {} index {} in {}", node->Name(), index, Name());
    }
}

}
