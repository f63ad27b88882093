/*
 * Builds a graph of nodes from its JSON and links them by name. NodeGraph::Read first creates the
 * nodes whose type is known, then reads the fields of each, during which FieldTraits<OutputPort>
 * turns authored names into references through the graph left in the reader. CollectOutputs then
 * fills the list that GetOutputPort searches. The graph owns its nodes, while a node holds only a
 * plain pointer back to it.
 */
#include "engine/graph/NodeGraph.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "engine/core/Lists.h"

#include <fmt/core.h>

namespace Brindlecove::Engine {

Ref<NodeGraph> Node::Graph() const {
    return graph;
}

const OutputPort* Node::GetOutputPort(std::string_view portName) const {
    return FirstWhere(outputs, [portName](const OutputPort* port) { return port->name == portName; });
}

// The list points straight into the node's own fields, so this must follow the reading of them: a
// std::vector<OutputPort> that grew later would leave dangling pointers behind. It appends without
// clearing, hence one call per node.
void Node::CollectOutputs() {
    const auto adopt = [this](OutputPort& port, std::string portName) {
        port.name = std::move(portName);
        port.node = this;
        outputs.push_back(&port);
    };
    const Fields fields = Fields::Of(*this);
    for (const Field& field : fields.All()) {
        if (auto* port = field.As<OutputPort>()) {
            adopt(*port, std::string(field.name));
        } else if (auto* ports = field.As<std::vector<OutputPort>>()) {
            for (std::size_t index = 0; index < ports->size(); ++index)
                adopt((*ports)[index], fmt::format("{} {}", field.name, index));
        }
    }
}

// A lone name counts as a list of one, so "greeting" and ["greeting"] give the same connection. A
// name that isn't found is reported and left out, and without a graph in the reader no name is
// found.
void FieldTraits<OutputPort>::Read(OutputPort& port, const Json& json, FieldReader& reader) {
    port.connections.clear();
    const Json::Array names = json.IsArray() ? json.AsArray() : Json::Array(1, json);
    for (const Json& name : names) {
        if (const Ref<Node> node = reader.graph ? reader.graph->FindNode(name.AsString()) : nullptr)
            port.connections.push_back(node);
        else
            reader.Fail("no node " + name.ToText());
    }
}

Json FieldTraits<OutputPort>::Write(const OutputPort& port) {
    Json::Array names;
    for (const Ref<Node>& node : port.connections)
        names.emplace_back(node->Name());
    return names;
}

Ref<Node> NodeGraph::FindNode(std::string_view name) const {
    return FirstWhere(nodes, [name](const Ref<Node>& node) { return node->Name() == name; });
}

void NodeGraph::Read(const Json& json, FieldReader& reader) {
    reader.graph = this;
    reader.ReadFields(Fields::Of(*this), json, {"type", "nodes"});
    const FieldReader::Step inNodes(reader, "nodes");
    reader.Expect(json["nodes"].IsArray(), "a list");

    // Every node exists before the first is read, so that a connection can lead forwards.
    std::vector<const Json*> sources;
    for (const Json& source : json["nodes"].AsArray()) {
        const std::string& name = source["name"].AsString();
        const FieldReader::Step step(reader, name);
        const TypeInfo* type = GetSystem<ContentLibrary>().Types().Find(source["type"].AsString());
        std::unique_ptr<Node> node = type ? type->CreateAs<Node>() : nullptr;
        if (!node) {
            reader.Fail("unknown node type " + source["type"].ToText());
            continue;
        }
        if (name.empty())
            reader.Fail("a node needs a \"name\", by which the exits of others lead to it");
        else if (FindNode(name))
            reader.Fail(fmt::format("another node is named \"{}\" already, and exits lead to the first of them: give "
                                    "this one a name of its own",
                                    name));
        node->name = name;
        node->graph = this;
        nodes.emplace_back(*owned.emplace_back(std::move(node)));
        // Grows in step with `owned`, since the second loop pairs the two by index: if the second
        // of three sources has an unknown type, index 1 is the third source in both.
        sources.push_back(&source);
    }
    for (std::size_t index = 0; index < owned.size(); ++index) {
        const FieldReader::Step step(reader, owned[index]->name);
        reader.ReadFields(Fields::Of(*owned[index]), *sources[index], {"type", "name"});
        owned[index]->CollectOutputs();
    }
}

void NodeGraph::Validate(Validator& validator) const {
    for (const auto& node : owned)
        validator.Visit(*node, "nodes." + node->Name());
}

}
