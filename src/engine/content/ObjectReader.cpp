/*
 * Builds a dormant object tree from JSON in two passes, and finds components by the keys that
 * content uses. `Read` starts the root and calls `Apply`, which works down through overrides and
 * children, creates objects and components, and queues each component's fields in `pending`. Once
 * the tree is whole, those fields are read in the order in which they were queued. Faults go to
 * the shared `reader`, and building goes on without the faulty part.
 */
#include "engine/content/ObjectReader.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/Template.h"
#include "engine/content/TreeCopy.h"

#include <fmt/core.h>

#include <charconv>

namespace Brindlecove::Engine {

namespace {

std::string_view TypeOfKey(std::string_view key) {
    return key.substr(0, key.find('#'));
}

/// Builds all objects and components first and reads the components' fields afterwards, so that a reference can point
/// anywhere in the file.
class ObjectReader {
public:
    explicit ObjectReader(const Asset& file) : reader(library, library.FileName(file.Path())) {}

    std::unique_ptr<SceneObject> Read(const std::string& name, const Json& json) {
        std::unique_ptr<SceneObject> root = Start(json, 0);
        root->SetName(name);
        // `PlaceOf` needs the root, so nothing that runs before this line may call it, `Start`
        // included.
        reader.root = root.get();
        Apply(*root, json);
        for (const auto& [component, key, fields] : pending) {
            reader.self = &component->Owner();
            const FieldReader::Step step(reader, PlaceOf(*reader.self) + ": " + key);
            reader.ReadFields(Fields::Of(*component), *fields, {"enabled"});
        }
        return root;
    }

private:
    // `fields` points into the JSON given to `Read`, which must stay unchanged until the queue has
    // been worked off.
    struct PendingComponent {
        Component* component;
        std::string key;
        const Json* fields;
    };

    // Cuts the root's name off the path: under a root named "Quay", "Quay/Boat" is shown as
    // "/Boat".
    std::string PlaceOf(const SceneObject& object) const {
        return &object == reader.root ? "/" : object.Path().substr(reader.root->Name().size());
    }

    /// An empty object, or a copy of the template that it names.
    std::unique_ptr<SceneObject> Start(const Json& json, int inheritedLayer) {
        if (json.Has("template")) {
            Ref<Template> nested;
            FieldTraits<Ref<Template>>::Read(nested, json["template"], reader);
            // A template that is still being built has been reached from within itself. It is not
            // copied; an empty object takes its place, so the components and children given beside
            // it are still applied.
            if (nested && nested->IsBeingBuilt())
                reader.Fail(fmt::format("the template \"{}\" holds itself", nested->Path()));
            else if (nested)
                return CopyTree(nested->Root());
        }
        auto object = std::make_unique<SceneObject>("Object");
        object->SetLayer(inheritedLayer);
        return object;
    }

    void Apply(SceneObject& object, const Json& json) {
        if (json["name"].IsString())
            object.SetName(json["name"].AsString());
        {
            // Opened after the name is set, so that messages show the new name, and closed before
            // the overrides and children, which open steps with places of their own.
            const FieldReader::Step step(reader, PlaceOf(object));
            ApplyProperties(object, json);
            reader.Expect(json["components"].IsObject() || !json.Has("components"), "\"components\" to be an object");
            reader.Expect(json["overrides"].IsObject() || !json.Has("overrides"), "\"overrides\" to be an object");
            reader.Expect(json["children"].IsArray() || !json.Has("children"), "\"children\" to be a list");
            for (const auto& [key, fields] : json["components"].AsObject())
                ApplyComponent(object, key, fields);
        }
        // Runs before this JSON's own children are added, so a path reaches only objects that came
        // with a template or an earlier override.
        for (const auto& [path, changes] : json["overrides"].AsObject()) {
            if (const Ref<SceneObject> inner = object.Find(path))
                Apply(*inner, changes);
            else
                reader.Fail(fmt::format("{}: no object \"{}\" to override", PlaceOf(object), path));
        }
        // A fresh child takes the layer that its parent has after `ApplyProperties`; a copied
        // template keeps its own layers.
        for (const Json& child : json["children"].AsArray())
            Apply(object.AddDormantChild(Start(child, object.Layer())), child);
    }

    void ApplyProperties(SceneObject& object, const Json& json) {
        // Starts from the object's current values, so that an override giving only "position"
        // leaves `active` as the template had it.
        bool active = object.ActiveSelf();
        Vec3 position = object.LocalPosition();
        Fields fields;
        fields("active", active);
        fields("position", position);
        reader.ReadFields(
            fields, json,
            {"type", "name", "template", "tag", "layer", "rotation", "scale", "components", "overrides", "children"});
        object.SetActive(active);
        object.SetLocalPosition(position);

        if (json.Has("rotation"))
            object.SetLocalEulerAngles(ReadAxes(json, "rotation", Vec3(0.f), {0, 0, 1}));
        if (json.Has("scale"))
            object.SetLocalScale(ReadAxes(json, "scale", Vec3(1.f), Vec3(1.f)));
        const ProjectSettings& settings = library.Settings();
        // The optional is tested, not the index, so the first tag, at position 0, counts as found.
        // An unlisted tag leaves the old one in place, while an unlisted layer becomes 0.
        if (json.Has("tag") && ReadListedName(settings.tags, json["tag"], "tag", reader))
            object.SetTag(json["tag"].AsString());
        if (json.Has("layer"))
            object.SetLayer(ReadListedName(settings.layers, json["layer"], "layer", reader).value_or(0));
    }

    /// A vector, or one number that stands for so many times `unit`.
    Vec3 ReadAxes(const Json& json, std::string_view key, Vec3 value, Vec3 unit) {
        // Rotation 90 becomes (0, 0, 90), a turn about z, and scale 2 becomes (2, 2, 2).
        if (json[key].IsNumber())
            return unit * static_cast<float>(json[key].AsNumber());
        const FieldReader::Step step(reader, key);
        FieldTraits<Vec3>::Read(value, json[key], reader);
        return value;
    }

    void ApplyComponent(SceneObject& object, const std::string& key, const Json& fields) {
        // A component that the object already has, say from a template, is changed instead of
        // doubled. A key that finds none adds just one, so "Tween2D" has to come before
        // "Tween2D#2" for the latter to be the second.
        Component* component = FindComponentByKey(object, key);
        if (!component) {
            const TypeInfo* type = library.Types().Find(TypeOfKey(key));
            std::unique_ptr<Component> created = type ? type->CreateAs<Component>() : nullptr;
            if (!created)
                return reader.Fail(fmt::format("unknown component type \"{}\"", key));
            component = &object.AddComponent(std::move(created));
        }
        if (fields.Has("enabled") && reader.Expect(fields["enabled"].IsBool(), "\"enabled\" to be true or false"))
            component->SetEnabled(fields["enabled"].AsBool());
        pending.push_back({component, key, &fields});
    }

    // Must stay declared before `reader`, whose initialiser uses it.
    ContentLibrary& library = GetSystem<ContentLibrary>();
    FieldReader reader;
    std::vector<PendingComponent> pending;
};

}

std::unique_ptr<SceneObject> ReadObjectTree(const Asset& file, const Json& json) {
    return ObjectReader(file).Read(file.Name(), json);
}

Component* FindComponentByKey(const SceneObject& object, std::string_view key) {
    const std::string_view wantedType = TypeOfKey(key);
    int ordinal = 1;
    // `from_chars` leaves `ordinal` at 1 when no number follows the '#'.
    if (wantedType.size() < key.size())
        std::from_chars(key.data() + wantedType.size() + 1, key.data() + key.size(), ordinal);
    const TypeRegistry& types = GetSystem<ContentLibrary>().Types();
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        const TypeInfo* type = types.Find(typeid(component));
        // The countdown stands last so that only components of the wanted type count. For
        // "Tween2D#2" the first match lowers 2 to 1 and the second reaches 0 and is returned; "#0"
        // goes to -1 and finds nothing.
        if (type && type->name == wantedType && --ordinal == 0)
            return &component;
    }
    return nullptr;
}

}
