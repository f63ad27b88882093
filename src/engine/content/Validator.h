#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Brindlecove::Engine {

class ContentLibrary;
class Object;

/// The content check: loads every file, and hands itself to the `Validate` of every asset, node and component.
/// Faults gather in the library, each with its file and place.
class Validator {
public:
    explicit Validator(ContentLibrary& library) : library(library) {}

    void Check(const std::vector<std::string>& paths);
    void CheckEverything();
    /// The registered types that the checked content never uses, neither themselves nor through a type derived from
    /// them, leaving out those that code makes itself.
    std::set<std::string> UnusedTypes() const;

    void Fail(std::string_view message);
    void Require(bool condition, std::string_view message);
    /// For a name that no field declaration covers, such as one put together from pieces.
    void RequireName(std::string_view kind, const std::string& name);
    /// Validates a part of the current object, such as a node of a graph.
    void Visit(const Object& part, const std::string& partPlace);

private:
    ContentLibrary& library;
    std::string file;
    std::string place;
    std::set<std::string> usedTypes;
    std::set<std::type_index> seenKinds;
    std::map<std::string, std::set<std::string>, std::less<>> nameSets;
};

}
