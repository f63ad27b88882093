#pragma once

#include "engine/content/Fields.h"

namespace Brindlecove::Engine {

class Node;

/// Where connections arrive. It takes any number of them, and content never needs to name it.
struct InputPort {};

/// Where connections leave. Authored as the name of a node, or as a list of names in the order of connection.
struct OutputPort {
    std::string name;
    Node* node = nullptr;
    std::vector<Ref<Node>> connections;
};

/// A node of a `NodeGraph`. It declares its ports like any field; the ports of a `std::vector<OutputPort>` called
/// "choices" are named "choices 0", "choices 1" and so on.
class Node : public Object {
public:
    const std::string& Name() const { return name; }
    Ref<NodeGraph> Graph() const;

    /// In the order of their declaration.
    const std::vector<OutputPort*>& Outputs() const { return outputs; }
    /// Null when the node has no output of that name.
    const OutputPort* GetOutputPort(std::string_view portName) const;

    /// The value that an output port carries.
    virtual std::any GetValue(const OutputPort&) const { return {}; }

private:
    friend class NodeGraph;

    void CollectOutputs();

    std::string name;
    NodeGraph* graph = nullptr;
    std::vector<OutputPort*> outputs;
};

template <>
struct FieldTraits<InputPort> {
    static std::string Name() { return "input"; }
    static void Read(InputPort&, const Json&, FieldReader& reader) {
        reader.Fail("connections are written at outputs");
    }
    static Json Write(const InputPort&) { return {}; }
    static void Copy(InputPort&, const InputPort&, const CopyMap&) {}
};

template <>
struct FieldTraits<OutputPort> {
    static std::string Name() { return "output"; }
    static void Read(OutputPort& port, const Json& json, FieldReader& reader);
    static Json Write(const OutputPort& port);
    static void Copy(OutputPort& to, const OutputPort& from, const CopyMap&) { to = from; }
};

}
