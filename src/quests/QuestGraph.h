#pragma once

#include "engine/graph/NodeGraph.h"

namespace Brindlecove {

class LevelDef;

/// A quest: an authored graph of `QuestEventNode`s. A node's place in the list is its id in saved games.
class QuestGraph : public Engine::NodeGraph {
public:
    void Describe(Engine::Fields& fields) override;

    /// Equals the asset name: the saved lists mix the two.
    std::string questId;
    std::string displayName;
    bool isSideQuest = false;
    Engine::Ref<LevelDef> level;
};

}
