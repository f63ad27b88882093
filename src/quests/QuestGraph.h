#pragma once

#include "engine/graph/NodeGraph.h"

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
};

}
