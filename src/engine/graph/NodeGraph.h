#pragma once

#include "engine/content/Asset.h"
#include "engine/graph/Node.h"

namespace Brindlecove::Engine {

/// A data asset with an ordered list of nodes, which it owns:
///
///     "nodes": [{"name": "start", "type": "QuestStart", "exit": "greeting"}, {"name": "greeting", ...}]
class NodeGraph : public Asset {
public:
    void Validate(Validator& validator) const override;

    const std::vector<Ref<Node>>& Nodes() const { return nodes; }
    Ref<Node> FindNode(std::string_view name) const;

protected:
    void Read(const Json& json, FieldReader& reader) override;

private:
    std::vector<std::unique_ptr<Node>> owned;
    std::vector<Ref<Node>> nodes;
};

}
