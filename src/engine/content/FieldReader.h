#pragma once

#include "engine/content/Json.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlecove::Engine {

class ContentLibrary;
class Fields;
class NodeGraph;
class Object;
class SceneObject;
struct Binding;
struct FieldKind;

/// Reads JSON into declared fields, follows references, and words each fault with the place where it lies.
class FieldReader {
public:
    enum class Target { Asset, SceneObject, Component };
    using TypeTest = bool (*)(Object&);

    /// For a content file: faults go to the library, and an unknown key is one.
    FieldReader(ContentLibrary& library, std::string file);
    /// For a record from outside: unknown keys are ignored, and there is nothing to refer to.
    FieldReader() = default;

    /// Adds a step to the place for as long as it lives.
    class Step {
    public:
        Step(FieldReader& reader, std::string_view key);
        Step(FieldReader& reader, std::size_t index);
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step() { reader.place.resize(length); }

    private:
        FieldReader& reader;
        std::size_t length;
    };

    void Fail(std::string_view message);
    /// Fails with "expected <what>" unless the condition holds, and returns the condition.
    bool Expect(bool condition, std::string_view what);
    /// Empty while nothing has failed.
    const std::string& FirstFault() const { return firstFault; }

    /// Reads the members of `json`, but for the keys that the caller deals with itself.
    void ReadFields(const Fields& fields, const Json& json, std::initializer_list<std::string_view> otherKeys = {});
    void ReadText(std::string& text, const Json& json);
    /// Null for JSON null, and after a fault.
    Object* ReadReference(const Json& json, Target target, TypeTest fits, std::string_view wantedType);
    void ReadBindings(std::vector<Binding>& bindings, const Json& json, const std::type_info& eventValue);

    /// Where object paths start, and the object or graph being read.
    SceneObject* root = nullptr;
    SceneObject* self = nullptr;
    NodeGraph* graph = nullptr;

private:
    SceneObject* FindObject(std::string_view path) const;
    void ReadBinding(std::vector<Binding>& bindings, const Json& json, const std::type_info& eventValue);
    std::vector<Object*> BindingCandidates(const std::string& path);

    ContentLibrary* library = nullptr;
    std::string file;
    std::string place;
    std::string firstFault;
    std::string_view nameSet;
};

}
