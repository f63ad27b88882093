#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Brindlecove::Engine {

struct TypeInfo {
    std::string_view name;
    std::unique_ptr<Object> (*create)();
    /// Whether the object is one of this type, or of a type derived from it.
    bool (*isInstance)(const Object& object);
    /// Code adds it to objects at run time, so content need not name it.
    bool madeByCode = false;

    /// A new instance, or null when this type is no `T`.
    template <class T>
    std::unique_ptr<T> CreateAs() const {
        std::unique_ptr<Object> object = create();
        return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? static_cast<T*>(object.release()) : nullptr);
    }
};

/// The components, assets and graph nodes that content can name. Each subsystem adds its own in one plain function.
class TypeRegistry {
public:
    using NameSet = std::function<std::set<std::string>()>;
    using NameHint = std::function<std::string(const std::string& missing)>;

    /// Each under its class name, without namespaces.
    template <class... Types>
    void Add() {
        (AddType(typeid(Types), InfoOf<Types>()), ...);
    }

    /// Like `Add`, for the types that code itself puts on objects as the game runs, such as the component on each
    /// playing sound. Content may still name them; the content check just does not expect it to.
    template <class... Types>
    void AddMadeByCode() {
        (AddType(typeid(Types), MadeByCode(InfoOf<Types>())), ...);
    }

    /// An asset that is loaded from every file with this extension, such as ".svg".
    template <class T>
    void AddFileType(std::string extension) {
        fileTypes.emplace(std::move(extension), InfoOf<T>());
    }

    /// Lists the names of one kind that exist, such as all sounds. Only the content check asks.
    void AddNameSet(std::string kind, NameSet names) { nameSets.emplace(std::move(kind), std::move(names)); }
    /// With what the check says of a name that is not in the set: how content makes one of that kind.
    void AddNameSet(std::string kind, NameSet names, NameHint hint) {
        nameHints.emplace(kind, std::move(hint));
        AddNameSet(std::move(kind), std::move(names));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    const TypeInfo* FindFileType(std::string_view extension) const;
    const NameSet* FindNameSet(std::string_view kind) const;
    const NameHint* FindNameHint(std::string_view kind) const;
    const std::map<std::string_view, TypeInfo>& All() const { return byName; }

private:
    template <class T>
    static TypeInfo InfoOf() {
        return {typeName<T>, [] { return std::unique_ptr<Object>(new T); },
                [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    }
    static TypeInfo MadeByCode(TypeInfo info) {
        info.madeByCode = true;
        return info;
    }
    void AddType(const std::type_info& type, TypeInfo info);

    std::map<std::string_view, TypeInfo> byName;
    std::unordered_map<std::type_index, TypeInfo> byType;
    std::map<std::string, TypeInfo, std::less<>> fileTypes;
    std::map<std::string, NameSet, std::less<>> nameSets;
    std::map<std::string, NameHint, std::less<>> nameHints;
};

}
