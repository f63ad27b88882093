#pragma once

#include "engine/graph/NodeGraph.h"

#include <set>

namespace Brindlecove {

class LevelDef;
class QuestStart;

/// A quest: an authored graph of `QuestEventNode`s. A node's place in the list is its id in saved games.
/// Connections are written by name, and the nodes in the order of the story.
class QuestGraph : public Engine::NodeGraph {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// The first of its kind in the list; none when the quest cannot be started.
    Engine::Ref<QuestStart> FindStart() const;
    /// An authoring aid: logs the entries that are empty or belong to no graph.
    void ValidateNodes() const;

    /// Equals the asset name: the saved lists mix the two.
    std::string questId;
    std::string displayName;
    bool isSideQuest = false;
    Engine::Ref<LevelDef> level;

private:
    /// Names the nodes that the start does not reach, each cut-off run of them at the node that lacks its exit.
    void CheckCutOff(Engine::Validator& validator, const std::set<Engine::Ref<Engine::Node>>& reached) const;
    /// A quest in which a companion speaks lets them be seen at least once.
    void CheckCompanionsStepOut(Engine::Validator& validator) const;
};

}
