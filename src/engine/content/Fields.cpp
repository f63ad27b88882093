/*
 * Turns declared fields into loading, saving and copying. Describe fills a Fields list with
 * addresses and FieldKind tables, and the later steps go through those tables without knowing the
 * types. Plain values end in the ReadPlain and WritePlain overloads, which the PlainFieldTraits
 * instantiations at the end make reachable from the header's templates. A binding keeps its target
 * and the operation's name, and looks the operation up afresh at each call.
 */
#include "engine/content/Fields.h"

#include "engine/content/Asset.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Lists.h"

#include <fmt/core.h>

#include <limits>

namespace Brindlecove::Engine {

Fields Fields::WithOperations(Object& object) {
    Fields fields;
    // Set before Describe runs, since Operation records nothing while it is false.
    fields.wantsOperations = true;
    object.Describe(fields);
    return fields;
}

void Fields::Add(const Field& field) {
    constexpr std::size_t usualCount = 16;
    if (fields.empty())
        fields.reserve(usualCount);
    // The operator that calls this returns a Note on the last element, so Means must follow at
    // once: a later field may grow the vector and move it.
    fields.push_back(field);
}

const Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const BoundOperation* Fields::FindOperation(std::string_view name) const {
    const auto found = std::ranges::find(operations, name, &BoundOperation::name);
    return found == operations.end() ? nullptr : &*found;
}

Json Fields::Write() const {
    Json::Members members;
    for (const Field& field : fields)
        members.emplace_back(field.name, field.kind->write(field.address));
    return members;
}

void Fields::CopyFrom(const Fields& source, const CopyMap& map) const {
    // Pairs fields by position, so both sides must declare the same fields in the same order; the
    // kind casts the addresses without checking the type.
    for (std::size_t index = 0; index < fields.size(); ++index)
        fields[index].kind->copy(fields[index].address, source.fields.at(index).address, map);
}

void Binding::Call(const std::any& eventValue) const {
    // An argument from content wins over the event's value. The operation was found by name when
    // the binding was read, and the target must still declare it under that name.
    if (target)
        Fields::WithOperations(*target).FindOperation(operation)->call(argumentKind ? argument : eventValue);
}

std::string Detail::JoinNames(std::span<const std::string_view> names) {
    std::string joined;
    for (const std::string_view name : names) {
        if (!name.empty())
            joined.append(joined.empty() ? "one of " : ", ").append(name);
    }
    return joined;
}

std::optional<int> Detail::ReadEnum(std::span<const std::string_view> names, const Json& json, FieldReader& reader) {
    // An empty text is ruled out first, or it would match a nameless member. The result is the
    // position in the names, which the caller casts to the enum.
    const int member = json.AsString().empty() ? -1 : IndexOf(names, json.AsString());
    if (member >= 0)
        return member;
    reader.Fail("expected " + JoinNames(names));
    return std::nullopt;
}

Json Detail::WriteReference(const Object* target) {
    const auto* asset = dynamic_cast<const Asset*>(target);
    // Only an asset has a path to write; a scene object or component becomes JSON null, as does a
    // null reference.
    return asset ? Json(asset->Path()) : Json();
}

void Detail::CopyBindings(std::vector<Binding>& to, const std::vector<Binding>& from, const CopyMap& map) {
    to = from;
    for (Binding& binding : to) {
        // Targets outside the copied tree, such as assets, are not in the map and stay shared.
        if (const auto counterpart = map.find(binding.target.Get()); counterpart != map.end())
            binding.target = counterpart->second;
        if (const FieldKind* kind = binding.argumentKind) {
            // The argument may hold references of its own that need mapping too. It is copied from
            // a separate original, since a list or optional clears its destination before it reads
            // the source.
            std::any original = binding.argument;
            kind->copy(kind->inside(binding.argument), kind->inside(original), map);
        }
    }
}

namespace {

void ReadPlain(bool& value, const Json& json, FieldReader& reader) {
    if (reader.Expect(json.IsBool(), "true or false"))
        value = json.AsBool();
}

void ReadPlain(int& value, const Json& json, FieldReader& reader) {
    // 3000000000 is an integer but too large for a 32-bit int; it is reported and the old value
    // stays, where a cast alone would wrap.
    if (reader.Expect(json.IsInteger() && std::in_range<int>(json.AsInteger()), "a whole number"))
        value = static_cast<int>(json.AsInteger());
}

void ReadPlain(float& value, const Json& json, FieldReader& reader) {
    if (reader.Expect(json.IsNumber() && std::abs(json.AsNumber()) <= std::numeric_limits<float>::max(), "a number"))
        value = static_cast<float>(json.AsNumber());
}

void ReadPlain(std::string& value, const Json& json, FieldReader& reader) {
    reader.ReadText(value, json);
}

void ReadPlain(Json& value, const Json& json, FieldReader&) {
    value = json;
}

/// A missing z keeps its value.
template <int Length, class T>
void ReadPlain(glm::vec<Length, T>& vector, const Json& json, FieldReader& reader) {
    const int count = Count(json.AsArray());
    if (!reader.Expect(count >= 2 && count <= Length, Length == 2 ? "[x, y]" : "[x, y] or [x, y, z]"))
        return;
    // Each axis fails by itself: in [1, "a", 3] y is reported and keeps its value, while x and z
    // are set.
    for (int axis = 0; axis < count; ++axis)
        ReadPlain(vector[axis], json.AsArray()[axis], reader);
}

void ReadPlain(Color& color, const Json& json, FieldReader& reader) {
    const std::optional<Color> read = Color::FromHex(json.AsString());
    reader.Expect(read.has_value(), "a colour such as \"#2a7f9e\"");
    color = read.value_or(color);
}

void ReadPlain(Rect& rect, const Json& json, FieldReader& reader) {
    if (!reader.Expect(json.AsArray().size() == 2, "two corners, [[x, y], [x, y]]"))
        return;
    ReadPlain(rect.min, json.AsArray()[0], reader);
    ReadPlain(rect.max, json.AsArray()[1], reader);
}

void ReadPlain(LayerMask& mask, const Json& json, FieldReader& reader) {
    if (!reader.Expect(json.IsArray(), "a list of layers"))
        return;
    mask = {};
    // The list replaces the mask: layers 1 and 3 add 2 and 8, which makes 10.
    for (const Json& name : json.AsArray())
        mask.bits |= 1u << ReadListedName(ProjectSettings::Get().layers, name, "layer", reader).value_or(0);
}

void ReadPlain(SortingLayer& layer, const Json& json, FieldReader& reader) {
    if (ReadListedName(ProjectSettings::Get().sortingLayers, json, "sorting layer", reader))
        layer = SortingLayer::Named(json.AsString());
}

template <OneOf<bool, int, float, std::string, Json> T>
Json WritePlain(const T& value) {
    return value;
}

template <int Length, class T>
Json WritePlain(const glm::vec<Length, T>& vector) {
    Json::Array numbers;
    for (int axis = 0; axis < Length; ++axis)
        numbers.emplace_back(vector[axis]);
    return numbers;
}

Json WritePlain(const Color& color) {
    return color.ToHex();
}

Json WritePlain(const Rect& rect) {
    return Json::Array{WritePlain(rect.min), WritePlain(rect.max)};
}

Json WritePlain(const SortingLayer& layer) {
    return std::string(layer.Name());
}

Json WritePlain(const LayerMask& mask) {
    Json::Array names;
    // Names come out in the order of the settings, whatever order the file had.
    for (int layer = 0; layer < Count(ProjectSettings::Get().layers); ++layer) {
        if (mask.Contains(layer))
            names.emplace_back(std::string(LayerName(layer)));
    }
    return names;
}

}

template <class T>
std::string PlainFieldTraits<T>::Name() {
    if constexpr (std::is_same_v<T, std::string>)
        return "text";
    else if constexpr (OneOf<T, Vec2, Vec2i>)
        return "[x, y]";
    else if constexpr (OneOf<T, Vec3, Vec3i>)
        return "[x, y, z]";
    else
        return std::string(typeName<T>);
}

template <class T>
void PlainFieldTraits<T>::Read(T& value, const Json& json, FieldReader& reader) {
    ReadPlain(value, json, reader);
}

template <class T>
Json PlainFieldTraits<T>::Write(const T& value) {
    return WritePlain(value);
}

// The header only declares Name, Read and Write, so each plain type that FieldTraits lists needs a
// line here, or its use fails to link.
template struct PlainFieldTraits<bool>;
template struct PlainFieldTraits<int>;
template struct PlainFieldTraits<float>;
template struct PlainFieldTraits<std::string>;
template struct PlainFieldTraits<Vec2>;
template struct PlainFieldTraits<Vec3>;
template struct PlainFieldTraits<Vec2i>;
template struct PlainFieldTraits<Vec3i>;
template struct PlainFieldTraits<Color>;
template struct PlainFieldTraits<Rect>;
template struct PlainFieldTraits<LayerMask>;
template struct PlainFieldTraits<SortingLayer>;
template struct PlainFieldTraits<Json>;

}
