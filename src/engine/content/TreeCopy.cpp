/*
 * Copies an object tree in two passes. `CopyStructure` recreates the objects and components and
 * notes in `counterparts` which copy stands for which original; `CopyTree` then copies the field
 * values with the finished map at hand. The order matters: a field may refer to an object further
 * down the tree, whose copy would not exist yet in a single pass.
 */
#include "engine/content/TreeCopy.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace Brindlecove::Engine {

namespace {

struct TreeCopier {
    const TypeRegistry& types;
    CopyMap counterparts;
    // Original and copy, in the order of creation, so the field pass needs no second walk through
    // the tree.
    std::vector<std::pair<const Component*, Component*>> components;

    std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original) {
        auto copy = std::make_unique<SceneObject>(original.Name());
        copy->SetTag(original.Tag());
        copy->SetLayer(original.Layer());
        copy->SetActive(original.ActiveSelf());
        copy->SetLocalPosition(original.LocalPosition());
        copy->SetLocalRotation(original.LocalRotation());
        copy->SetLocalScale(original.LocalScale());
        counterparts.emplace(&original, copy.get());

        for (const auto& owned : original.Components()) {
            const Component& component = *owned;
            const TypeInfo* type = types.Find(typeid(component));
            if (!type) {
                Log::Error("{} is not a registered type and cannot be copied", TypeNameOf(typeid(component)));
                // Leaves out only this component, with no counterpart entry; the rest of the
                // object is still copied.
                continue;
            }
            Component& added = copy->AddComponent(type->CreateAs<Component>());
            added.SetEnabled(component.Enabled());
            counterparts.emplace(&component, &added);
            components.emplace_back(&component, &added);
        }
        for (int index = 0; index < original.ChildCount(); ++index)
            copy->AddDormantChild(CopyStructure(original.Child(index)));
        return copy;
    }
};

}

std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
    TreeCopier copier{GetSystem<ContentLibrary>().Types(), {}, {}};
    std::unique_ptr<SceneObject> copy = copier.CopyStructure(original);
    for (const auto& [from, to] : copier.components)
        Fields::Of(*to).CopyFrom(Fields::Of(*from), copier.counterparts);
    return copy;
}

}
