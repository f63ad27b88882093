#pragma once

#include "engine/content/FieldReader.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <any>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>

/// A type declares its authored fields once, and that serves loading, copying, checking and saving:
///
///     void Door::Describe(Fields& fields) {
///         fields("requiredUnlockInputs", requiredUnlockInputs).Means("how much weight opens it");
///         fields("openSound", openSound, "sound");  // a name, which the content check looks up in that set
///         fields("onOpened", onOpened);             // an event that content may bind
///         fields.Operation("Open", this, &Door::Open);  // what content may bind it to
///     }
///
/// `Means` says in a few words what the field does, for the content reference.
/// A field is a bool, int, float, string, enum class, vector, colour, rectangle, layer mask, sorting layer, `Json`,
/// `Ref` or `Event`; a plain record with a `Describe` of its own; or a `std::vector`, `std::array` or `std::optional`
/// of these. Specialising `FieldTraits` adds another kind.
namespace Brindlecove::Engine {

class Asset;

/// From each object and component of a tree to its counterpart in a copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// Has `Name()`, `Read(T&, const Json&, FieldReader&)`, `Write(const T&)` and `Copy(T&, const T&, const CopyMap&)`.
template <class T>
struct FieldTraits;

using RecordVisitor = std::function<void(std::string_view name, const Fields& fields)>;

/// `FieldTraits` without the type.
struct FieldKind {
    std::string (*name)();
    void (*read)(void* value, const Json& json, FieldReader& reader);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from, const CopyMap& map);
    /// Shows the visitor a sample of the record that a field of this kind holds, if it holds one.
    void (*visitRecord)(const RecordVisitor& visit);
    /// The value that a binding's argument holds.
    void* (*inside)(std::any& argument);
};

namespace Detail {

template <class T>
struct ErasedTraits {
    static void Read(void* value, const Json& json, FieldReader& reader) {
        FieldTraits<T>::Read(*static_cast<T*>(value), json, reader);
    }
    static Json Write(const void* value) { return FieldTraits<T>::Write(*static_cast<const T*>(value)); }
    static void Copy(void* to, const void* from, const CopyMap& map) {
        FieldTraits<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), map);
    }
    static void VisitRecord([[maybe_unused]] const RecordVisitor& visit) {
        if constexpr (requires { FieldTraits<T>::VisitRecord(visit); })
            FieldTraits<T>::VisitRecord(visit);
    }
    static void* Inside(std::any& argument) { return std::any_cast<T>(&argument); }

    static constexpr FieldKind field{&FieldTraits<T>::Name, &Read, &Write, &Copy, &VisitRecord, nullptr};
    static constexpr FieldKind argument{&FieldTraits<T>::Name, &Read, &Write, &Copy, &VisitRecord, &Inside};
};

}

struct Field {
    std::string_view name;
    void* address;
    const FieldKind* kind;
    std::string_view nameSet;
    /// What the field does, in a few words, for the content reference.
    std::string_view meaning;

    /// The value, if it is a `T`.
    template <class T>
    T* As() const {
        return kind == &Detail::ErasedTraits<T>::field ? static_cast<T*>(address) : nullptr;
    }
};

struct BoundOperation {
    std::string_view name;
    std::function<void(const std::any&)> call;
    const FieldKind* argumentKind = nullptr;
    std::any (*newArgument)() = nullptr;
};

class Fields {
public:
    /// The fields of an object or a record. Describing changes nothing, so a constant one will do.
    template <class T>
    static Fields Of(const T& described) {
        Fields fields;
        const_cast<T&>(described).Describe(fields);
        return fields;
    }
    static Fields WithOperations(Object& object);

    /// Says what a field that was just declared does: `fields("amount", amount).Means("...")`.
    class Note {
    public:
        explicit Note(Field& field) : field(field) {}
        void Means(std::string_view meaning) const { field.meaning = meaning; }

    private:
        Field& field;
    };

    /// `nameSet` says what the text, or each text of a list, names; see `TypeRegistry::AddNameSet`.
    template <class T>
    Note operator()(std::string_view name, T& value, std::string_view nameSet = {}) {
        Add({name, &value, &Detail::ErasedTraits<T>::field, nameSet, {}});
        return Note(fields.back());
    }

    template <class Self, class Class, class Result>
    void Operation(std::string_view name, Self* self, Result (Class::*method)()) {
        if (wantsOperations)
            operations.push_back({name, [self, method](const std::any&) { (self->*method)(); }});
    }

    template <class Self, class Class, class Result, class Parameter>
    void Operation(std::string_view name, Self* self, Result (Class::*method)(Parameter)) {
        using Argument = std::decay_t<Parameter>;
        if (!wantsOperations)
            return;
        operations.push_back(
            {name, [self, method](const std::any& value) { (self->*method)(std::any_cast<Argument>(value)); },
             &Detail::ErasedTraits<Argument>::argument, [] { return std::any(Argument{}); }});
    }

    const std::vector<Field>& All() const { return fields; }
    const std::vector<BoundOperation>& Operations() const { return operations; }
    const Field* Find(std::string_view name) const;
    const BoundOperation* FindOperation(std::string_view name) const;

    /// Every field, in the order of declaration.
    Json Write() const;
    /// `source` describes a value of the same type.
    void CopyFrom(const Fields& source, const CopyMap& map) const;

private:
    void Add(const Field& field);

    std::vector<Field> fields;
    std::vector<BoundOperation> operations;
    bool wantsOperations = false;
};

/// The traits of the plain values listed below.
template <class T>
struct PlainFieldTraits {
    static std::string Name();
    static void Read(T& value, const Json& json, FieldReader& reader);
    static Json Write(const T& value);
    static void Copy(T& to, const T& from, const CopyMap&) { to = from; }
};

template <class T, class... Choices>
concept OneOf = (std::is_same_v<T, Choices> || ...);

template <OneOf<bool, int, float, std::string, Vec2, Vec3, Vec2i, Vec3i, Color, Rect, LayerMask, SortingLayer, Json> T>
struct FieldTraits<T> : PlainFieldTraits<T> {};

namespace Detail {

std::string JoinNames(std::span<const std::string_view> names);
std::optional<int> ReadEnum(std::span<const std::string_view> names, const Json& json, FieldReader& reader);
Json WriteReference(const Object* target);
void CopyBindings(std::vector<Binding>& to, const std::vector<Binding>& from, const CopyMap& map);

template <class List>
struct ListTraits {
    using Item = FieldTraits<typename List::value_type>;

    static void ReadItems(List& list, const Json& json, FieldReader& reader) {
        for (std::size_t index = 0; index < list.size(); ++index) {
            const FieldReader::Step step(reader, index);
            Item::Read(list[index], json.AsArray()[index], reader);
        }
    }
    static void CopyItems(List& to, const List& from, const CopyMap& map) {
        for (std::size_t index = 0; index < from.size(); ++index)
            Item::Copy(to[index], from[index], map);
    }
    static void VisitRecord(const RecordVisitor& visit) { ErasedTraits<typename List::value_type>::VisitRecord(visit); }
    static std::string Name() { return "list of " + Item::Name(); }
    static Json Write(const List& list) {
        Json::Array items;
        for (const auto& item : list)
            items.push_back(Item::Write(item));
        return items;
    }
};

}

template <class Enum>
requires std::is_enum_v<Enum>
struct FieldTraits<Enum> {
    static std::string Name() { return Detail::JoinNames(enumNames<Enum>); }
    static void Read(Enum& value, const Json& json, FieldReader& reader) {
        if (const std::optional<int> member = Detail::ReadEnum(enumNames<Enum>, json, reader))
            value = static_cast<Enum>(*member);
    }
    static Json Write(Enum value) { return std::string(EnumName(value)); }
    static void Copy(Enum& to, Enum from, const CopyMap&) { to = from; }
};

template <class T>
concept Record = requires(T record, Fields fields) {
    record.Describe(fields);
};

template <Record T>
struct FieldTraits<T> {
    static std::string Name() { return std::string(typeName<T>); }
    static void Read(T& record, const Json& json, FieldReader& reader) { reader.ReadFields(Fields::Of(record), json); }
    static void VisitRecord(const RecordVisitor& visit) {
        const T sample{};
        visit(typeName<T>, Fields::Of(sample));
    }
    static Json Write(const T& record) { return Fields::Of(record).Write(); }
    static void Copy(T& to, const T& from, const CopyMap& map) { Fields::Of(to).CopyFrom(Fields::Of(from), map); }
};

template <class T>
struct FieldTraits<std::vector<T>> : Detail::ListTraits<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, FieldReader& reader) {
        if (!reader.Expect(json.IsArray(), "a list"))
            return;
        list = std::vector<T>(json.AsArray().size());
        FieldTraits::ReadItems(list, json, reader);
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& map) {
        to = std::vector<T>(from.size());
        FieldTraits::CopyItems(to, from, map);
    }
};

template <class T, std::size_t Size>
struct FieldTraits<std::array<T, Size>> : Detail::ListTraits<std::array<T, Size>> {
    static void Read(std::array<T, Size>& list, const Json& json, FieldReader& reader) {
        if (reader.Expect(json.AsArray().size() == Size, "a list of " + std::to_string(Size)))
            FieldTraits::ReadItems(list, json, reader);
    }
    static void Copy(std::array<T, Size>& to, const std::array<T, Size>& from, const CopyMap& map) {
        FieldTraits::CopyItems(to, from, map);
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static std::string Name() { return "optional " + FieldTraits<T>::Name(); }
    static void Read(std::optional<T>& value, const Json& json, FieldReader& reader) {
        if (json.IsNull())
            value.reset();
        else
            FieldTraits<T>::Read(value ? *value : (value = T{}).value(), json, reader);
    }
    static Json Write(const std::optional<T>& value) { return value ? FieldTraits<T>::Write(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& map) {
        to.reset();
        if (from)
            FieldTraits<T>::Copy((to = T{}).value(), *from, map);
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr auto target = std::is_base_of_v<Asset, T>      ? FieldReader::Target::Asset
                                   : std::is_same_v<SceneObject, T> ? FieldReader::Target::SceneObject
                                                                    : FieldReader::Target::Component;

    static std::string Name() { return std::string(typeName<T>); }
    static void Read(Ref<T>& ref, const Json& json, FieldReader& reader) {
        const auto fits = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        ref = Ref<Object>(reader.ReadReference(json, target, fits, typeName<T>)).As<T>();
    }
    static Json Write(const Ref<T>& ref) { return Detail::WriteReference(ref.Whole()); }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& map) {
        const auto counterpart = target == FieldReader::Target::Asset ? map.end() : map.find(from.Whole());
        to = counterpart == map.end() ? from : Ref<Object>(counterpart->second).As<T>();
    }
};

template <class... Args>
struct FieldTraits<Event<Args...>> {
    static std::string Name() { return "event"; }
    static void Read(Event<Args...>& event, const Json& json, FieldReader& reader) {
        if constexpr (sizeof...(Args) == 1 && (!std::is_reference_v<Args> && ...))
            reader.ReadBindings(event.bindings, json, typeid(Args)...);
        else
            reader.ReadBindings(event.bindings, json, typeid(void));
    }
    static Json Write(const Event<Args...>&) { return Json::Array(); }
    static void Copy(Event<Args...>& to, const Event<Args...>& from, const CopyMap& map) {
        Detail::CopyBindings(to.bindings, from.bindings, map);
    }
};

}
