/*
 * Walks JSON alongside the declared fields and writes each value to the field's address through
 * its FieldKind, which may call back into the reader for nested records, references and bindings.
 * Step objects on the stack keep the current place, and a fault is worded with it. A fault throws
 * nothing, so the walk goes on with the next value. Object paths resolve through root and self,
 * which the caller must set beforehand.
 */
#include "engine/content/FieldReader.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "engine/content/ObjectReader.h"
#include "engine/core/Component.h"
#include "engine/core/Lists.h"

#include <fmt/core.h>

namespace Brindlecove::Engine {

FieldReader::FieldReader(ContentLibrary& library, std::string file) : library(&library), file(std::move(file)) {}

// Steps nest into a place such as "doors[2].openSound": a key gets a dot unless it comes first.
// The length noted here is where the destructor cuts back, so steps must end in the reverse order
// of their making, as scopes do.
FieldReader::Step::Step(FieldReader& reader, std::string_view key) : reader(reader), length(reader.place.size()) {
    reader.place.append(length == 0 ? "" : ".").append(key);
}

FieldReader::Step::Step(FieldReader& reader, std::size_t index) : reader(reader), length(reader.place.size()) {
    reader.place += fmt::format("[{}]", index);
}

void FieldReader::Fail(std::string_view message) {
    const std::string fault = place.empty() ? std::string(message) : fmt::format("{}: {}", place, message);
    if (library)
        library->ReportFault(file, fault);
    if (firstFault.empty())
        firstFault = fault;
}

bool FieldReader::Expect(bool condition, std::string_view what) {
    if (!condition)
        Fail(fmt::format("expected {}", what));
    return condition;
}

void FieldReader::ReadFields(const Fields& fields, const Json& json,
                             std::initializer_list<std::string_view> otherKeys) {
    if (!Expect(json.IsObject(), "an object"))
        return;
    for (const auto& [key, value] : json.AsObject()) {
        if (Contains(otherKeys, key))
            continue;
        if (const Field* field = fields.Find(key)) {
            const Step step(*this, key);
            // A list reads its items without coming through here, so they share the set of the
            // list's field, while a record's inner fields bring their own, even an empty one.
            // Putting the outer set back keeps it for the list's next item.
            const std::string_view outerSet = std::exchange(nameSet, field->nameSet);
            field->kind->read(field->address, value, *this);
            nameSet = outerSet;
        } else if (library) {
            Fail(fmt::format("unknown field \"{}\"", key));
        }
    }
}

void FieldReader::ReadText(std::string& text, const Json& json) {
    if (!Expect(json.IsString() || json.IsNull(), "a text"))
        return;
    text = json.AsString();
    if (library && !nameSet.empty() && !text.empty())
        library->NoteName({file, place, std::string(nameSet), text});
}

SceneObject* FieldReader::FindObject(std::string_view path) const {
    const SceneObject* start = path.starts_with('.') ? self : root;
    return start ? start->Find(path).Get() : nullptr;
}

Object* FieldReader::ReadReference(const Json& json, Target target, TypeTest fits, std::string_view wantedType) {
    if (json.IsNull() || !Expect(json.IsString() && library, "a path"))
        return nullptr;
    const std::string_view path = json.AsString();

    if (target == Target::Asset) {
        Asset* asset = library->Find(path);
        if (asset && fits(*asset))
            return asset;
        Fail(library->Has(path) ? fmt::format("\"{}\" is not a {}", path, wantedType)
                                : fmt::format("no file \"{}\"", path));
        return nullptr;
    }

    const std::size_t colon = path.find(':');
    SceneObject* object = FindObject(path.substr(0, colon));
    if (!object) {
        Fail(fmt::format("no object \"{}\"", path));
        return nullptr;
    }
    if (target == Target::SceneObject)
        return object;
    // Without a colon the first component that fits is taken. With one, a component must be the
    // one named and fit as well; a key that names nothing gives null, which equals no component,
    // so the fault below is reached.
    const Component* named = colon == path.npos ? nullptr : FindComponentByKey(*object, path.substr(colon + 1));
    for (const auto& component : object->Components()) {
        if (fits(*component) && (colon == path.npos || component.get() == named))
            return component.get();
    }
    Fail(fmt::format("\"{}\" has no {}", path, wantedType));
    return nullptr;
}

void FieldReader::ReadBindings(std::vector<Binding>& bindings, const Json& json, const std::type_info& eventValue) {
    if (!Expect(json.IsArray() && library, "a list of bindings"))
        return;
    // Cleared only once the value is known to be a list, so a wrong value leaves the old bindings
    // in place.
    bindings.clear();
    for (std::size_t index = 0; index < json.AsArray().size(); ++index) {
        const Step step(*this, index);
        ReadBinding(bindings, json.AsArray()[index], eventValue);
    }
}

// Gives the object first, then its components; an asset is looked up only when no object has that
// path. ReadBinding takes the first candidate that offers the operation, so this order decides
// between several.
std::vector<Object*> FieldReader::BindingCandidates(const std::string& path) {
    std::vector<Object*> candidates;
    if (SceneObject* object = FindObject(path)) {
        candidates.push_back(object);
        for (const auto& component : object->Components())
            candidates.push_back(component.get());
    } else if (Asset* asset = library->Find(path)) {
        candidates.push_back(asset);
    } else {
        Fail(fmt::format("no object \"{}\"", path));
    }
    return candidates;
}

void FieldReader::ReadBinding(std::vector<Binding>& bindings, const Json& json, const std::type_info& eventValue) {
    std::string target = ".";
    std::string call;
    Fields keys;
    keys("target", target);
    keys("call", call);
    ReadFields(keys, json, {"argument"});

    // "Door.Open" asks for the operation "Open" on a Door. With no dot, npos + 1 wraps to 0, so
    // the name is the whole call and a candidate of any type will do.
    const std::size_t dot = call.find('.');
    const std::string name = call.substr(dot + 1);
    const std::vector<Object*> candidates = BindingCandidates(target);
    for (Object* candidate : candidates) {
        if (dot != call.npos && TypeNameOf(typeid(*candidate)) != call.substr(0, dot))
            continue;
        const Fields declared = Fields::WithOperations(*candidate);
        const BoundOperation* operation = declared.FindOperation(name);
        if (!operation)
            continue;

        Binding binding{.target = candidate, .operation = name, .argument = {}};
        if (json.Has("argument")) {
            if (!operation->argumentKind)
                return Fail(fmt::format("\"{}\" takes no argument", call));
            const Step step(*this, "argument");
            binding.argumentKind = operation->argumentKind;
            // The default value comes first because it fixes the type inside the std::any: reading
            // fills it in place, and the call later casts to exactly that type.
            binding.argument = operation->newArgument();
            binding.argumentKind->read(binding.argumentKind->inside(binding.argument), json["argument"], *this);
        } else if (operation->argumentKind && operation->newArgument().type() != eventValue) {
            // With no authored argument the event's own value is handed on, so the types must
            // match exactly: an event of float can drive an operation that takes a float, but not
            // an int.
            return Fail(fmt::format("\"{}\" needs an argument", call));
        }
        bindings.push_back(std::move(binding));
        return;
    }
    // With no candidates, BindingCandidates has already reported the missing target.
    if (!candidates.empty())
        Fail(fmt::format("\"{}\" has no operation \"{}\"", target, call));
}

}
