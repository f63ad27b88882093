/*
 * Describes a quest's fields and checks that the game can find the quest, offer it and play it
 * from its start to its last node. Validate first looks outward, at the data managers, presets and
 * other quests that must mention this one. It then walks the graph from the QuestStart and hands
 * the set of reached nodes to CheckCutOff, while CheckCompanionsStepOut makes walks of its own.
 * The faults are worded for the quest's writer and say what to add and where.
 */
#include "quests/QuestGraph.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/content/Validator.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/saves/SerializablePlayerData.h"
#include "quests/nodes/objectives/QuestStart.h"
#include "quests/nodes/presentation/DialogueEventNode.h"
#include "quests/nodes/world/PartyNodes.h"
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
        // Keeps the last data manager that lacks the quest. With no data manager among the
        // templates the result stays empty, which the caller takes the same way as a quest that is
        // listed.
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
        // Presets hold quests as text, so the match is by asset name; Validate separately requires
        // the questId to equal it.
        if (std::ranges::find(preset->data.questsAvailable, quest.Name()) != preset->data.questsAvailable.end())
            return true;
    }
    return std::ranges::any_of(Content::LoadAll<QuestGraph>("Assets/Quests"), [&quest](const Ref<QuestGraph>& other) {
        return std::ranges::any_of(other->Nodes(),
                                   [&quest](const Ref<Node>& node) { return UnlocksQuest(node, quest); });
    });
}

/// The characters that some quest has join the party: the companions, who travel inside the player.
std::set<const CharacterDef*> Companions() {
    std::set<const CharacterDef*> companions;
    // All quests are searched, not just the one being checked, since a companion who joined in one
    // quest may speak in another that has no JoinParty for them.
    for (const Ref<QuestGraph>& quest : Content::LoadAll<QuestGraph>("Assets/Quests")) {
        for (const Ref<Node>& node : quest->Nodes()) {
            if (const Ref<JoinParty> join = node.As<JoinParty>(); join && join->character)
                companions.insert(&*join->character);
        }
    }
    return companions;
}

/// The level picks the chart table's quest and where the quest's arrows lead: best the level of the start's region.
std::string LevellessFault(const QuestGraph& quest) {
    const Ref<QuestStart> start = quest.FindStart();
    // This placeholder stays in the message when the quest has no start or no level holds the
    // start's region. When several levels hold it, the last one loaded is suggested.
    std::string level = "Resources/LevelDefs/...";
    for (const Ref<LevelDef>& candidate : Resources::LoadAll<LevelDef>("LevelDefs")) {
        if (start && std::ranges::find(candidate->regions, start->regionDef) != candidate->regions.end())
            level = candidate->Path();
    }
    return fmt::format("the quest names no level: give it \"level\": \"{}\", the level whose regions it plays in",
                       level);
}

/// A node that leads to none, which only the last of a quest's nodes usually is.
bool IsDeadEnd(const Node& node) {
    // A node without any output ports counts as a dead end too, since all_of holds for an empty
    // range.
    return std::ranges::all_of(node.Outputs(), [](const OutputPort* port) { return port->connections.empty(); });
}

// Adds the node itself and all that can be entered from it, depth first. A node already in the set
// ends the walk there, which keeps a quest that loops back on itself from recursing for ever.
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
    fields("questId", questId).Means("equals the file name; saved games know the quest by it");
    fields("displayName", displayName).Means("the quest's name in the chart table's list of quests");
    fields("isSideQuest", isSideQuest)
        .Means("a side quest's start ring is placed only when the player enters its region, its arrow shows only "
               "there, and the chart table lists it apart; a main quest's ring is placed as soon as it is offered");
    fields("level", level).Means("the level whose regions the quest plays in");
}

void QuestGraph::Validate(Validator& validator) const {
    validator.Require(questId == Name(), "the questId differs from the quest's name");
    validator.Require(static_cast<bool>(FindStart()), "the quest has no QuestStart");
    if (!level)
        validator.Fail(LevellessFault(*this));
    // Whether the quest is offered is asked only once it is known to be listed, so the writer gets
    // the first of the two faults to mend and not both.
    if (const std::string manager = FindUnlisting(*this); !manager.empty())
        validator.Fail(
            fmt::format("the game never loads this quest: add \"{}\" to \"quests\" in {}.json", Path(), manager));
    else if (!IsOffered(*this))
        validator.Fail(
            fmt::format("nothing offers this quest: add a node {{\"type\": \"UnlockQuest\", \"questToUnlock\": "
                        "\"{}\"}} to the quest that comes before it",
                        Path()));

    // Without a QuestStart this set stays empty, so the nodes are reported as unreached in
    // addition to the missing start.
    std::set<Ref<Node>> reached;
    CollectReachable(FindStart(), reached);
    CheckCutOff(validator, reached);
    CheckCompanionsStepOut(validator);
    NodeGraph::Validate(validator);
}

// Works in two passes, so that one forgotten exit gives one message. Take the list Start, A, B, C,
// where Start leads to A and B to C, but A has no exit. Start and A are reached; B is entered by
// nothing and follows the dead end A, so the fault is put on A and counts 1 node after B. B and C
// are then in `named`, and the second pass says nothing more about them.
void QuestGraph::CheckCutOff(Validator& validator, const std::set<Ref<Node>>& reached) const {
    // Holds each node that some connection leads to, even one from an unreached node. Such a node
    // is inside a run and not at its head: in the example, C is left out because B enters it.
    std::set<Ref<Node>> entered;
    for (const Ref<Node>& node : Nodes()) {
        for (const OutputPort* port : node->Outputs())
            entered.insert(port->connections.begin(), port->connections.end());
    }
    std::set<Ref<Node>> named;
    for (std::size_t index = 1; index < Nodes().size(); ++index) {
        const Ref<Node>& node = Nodes()[index];
        const Ref<Node>& before = Nodes()[index - 1];
        // A node that nothing enters, after one that leads nowhere: the one before most likely lacks its exit.
        if (reached.contains(node) || entered.contains(node) || !reached.contains(before) || !IsDeadEnd(*before))
            continue;
        std::set<Ref<Node>> cut;
        CollectReachable(node, cut);
        // A cut-off run may lead back into the part that the start reaches. Those nodes are not
        // lost and must not be counted in the message.
        std::erase_if(cut, [&reached](const Ref<Node>& other) { return reached.contains(other); });
        named.insert(cut.begin(), cut.end());
        const std::string others =
            cut.size() > 1 ? fmt::format(", nor the {} nodes after it", cut.size() - 1) : std::string();
        validator.Fail(fmt::format("nodes.{}: the node has no \"exit\", so nothing reaches \"{}\", the node after "
                                   "it in the list{}: give it \"exit\": \"{}\", or end the quest with a "
                                   "QuestEnd there",
                                   before->Name(), node->Name(), others, node->Name()));
    }
    // Reports the unreached nodes that the first pass could not pin on a missing exit, such as a
    // loop that only its own nodes enter, or a node listed after one that does lead somewhere.
    for (const Ref<Node>& node : Nodes()) {
        // A second node of a name has been named when it was read.
        const bool isSecondOfItsName = FindNode(node->Name()) != node;
        if (!reached.contains(node) && !named.contains(node) && !isSecondOfItsName)
            validator.Fail(fmt::format("nothing reaches the node \"{}\"", node->Name()));
    }
}

// Looks at the lines that the start reaches and that a companion speaks. One of them that can be
// reached from an ExpandParty node settles the whole check; otherwise the first in list order is
// reported. A quest without such lines passes.
void QuestGraph::CheckCompanionsStepOut(Validator& validator) const {
    std::set<Ref<Node>> fromStart;
    CollectReachable(FindStart(), fromStart);
    const std::set<const CharacterDef*> companions = Companions();
    Ref<DialogueEventNode> firstLine;
    for (const Ref<Node>& node : Nodes()) {
        const Ref<DialogueEventNode> line = node.As<DialogueEventNode>();
        if (!line || !line->speaker || !companions.contains(&*line->speaker) || !fromStart.contains(node))
            continue;
        // Before a quest has them join, a companion stands in the world like anyone else.
        bool joinsHere = false;
        bool hasJoined = false;
        for (const Ref<Node>& other : Nodes()) {
            const Ref<JoinParty> join = other.As<JoinParty>();
            if (!join || join->character != line->speaker)
                continue;
            joinsHere = true;
            std::set<Ref<Node>> afterJoining;
            CollectReachable(other, afterJoining);
            // A companion may join at several nodes, and one from which the line can be reached is
            // enough. If they join in this quest but the line follows none of those nodes, it is
            // skipped; if they do not join here at all, they count as already travelling with the
            // player.
            hasJoined = hasJoined || afterJoining.contains(node);
        }
        if (joinsHere && !hasJoined)
            continue;
        for (const Ref<Node>& other : Nodes()) {
            std::set<Ref<Node>> afterStepping;
            // For any other node the set stays empty, so only an ExpandParty can satisfy the test
            // below.
            if (other.As<ExpandParty>())
                CollectReachable(other, afterStepping);
            if (afterStepping.contains(node))
                return;
        }
        // Keeps the earliest line, as the nodes are listed in the order of the story and the
        // advice is to step out before the first one.
        firstLine = firstLine ? firstLine : line;
    }
    if (firstLine)
        validator.Fail(fmt::format(
            "nodes.{}: {} speaks here, but the companions never step out of the player in this quest, so nobody sees "
            "them: have them step out for one talk at least, with a node {{\"type\": \"ExpandParty\", "
            "\"locksInput\": true, \"hidesInput\": true}} before its first line and one of type \"RetractParty\" after "
            "its last (added at the end of the list, so that saved games keep their places)",
            firstLine->Name(), firstLine->speaker->Name()));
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
        // The test for null must come first, as the branch after it calls into the node.
        if (!node)
            Log::Error("Node is null");
        else if (!node->Graph())
            Log::Error("Node has no graph {} index {} in {}", node->Name(), index, Name());
    }
}

}
