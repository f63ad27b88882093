/*
 * Forwards the free functions that make, find and destroy scene objects to the current runtime's
 * world, so they need a live `Runtime`. A copy is built detached by `CopyTree`, given its place if
 * one was asked for, and only then handed to `World::Add`. Searches by name and tag share one walk
 * from the roots and gather all matches before the first is picked.
 */
#include "engine/core/Objects.h"

#include "engine/content/TreeCopy.h"
#include "engine/core/Runtime.h"

namespace Brindlecove::Engine {

namespace {

World& TheWorld() {
    return Runtime::Current().world;
}

template <class Test>
std::vector<Ref<SceneObject>> ActiveObjectsWhere(Test test) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& root : TheWorld().Roots()) {
        root->ForEachInTree(
            [&](SceneObject& object) {
                if (object.ActiveInHierarchy() && test(object))
                    found.emplace_back(object);
            },
            Inactive::Skip);
    }
    return found;
}

Ref<SceneObject> FirstOf(const std::vector<Ref<SceneObject>>& objects) {
    // Two objects with the same name or tag yield the one met first in the walk; no match gives
    // none.
    return objects.empty() ? nullptr : objects.front();
}

}

Ref<SceneObject> CreateObject(std::string name, const Ref<SceneObject>& parent) {
    return TheWorld().Add(std::make_unique<SceneObject>(std::move(name)), parent.Get());
}

Ref<SceneObject> Instantiate(const Ref<Template>& source, const Ref<SceneObject>& parent) {
    return Duplicate(source->Root(), parent);
}

Ref<SceneObject> Instantiate(const Ref<Template>& source, Vec3 position, const Ref<SceneObject>& parent) {
    // The template's local rotation is passed on as a world rotation, so a turned parent does not
    // turn the copy.
    return Instantiate(source, position, source->Root().LocalRotation(), parent);
}

Ref<SceneObject> Instantiate(const Ref<Template>& source, Vec3 position, const Quat& rotation,
                             const Ref<SceneObject>& parent) {
    std::unique_ptr<SceneObject> copy = CopyTree(source->Root());
    copy->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    // Takes the parent's turn out first: under a parent at 90 degrees about z, a wanted 120
    // becomes a local 30. The conjugate is the inverse only for unit quaternions.
    copy->SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    return TheWorld().Add(std::move(copy), parent.Get());
}

Ref<SceneObject> Duplicate(const SceneObject& original, const Ref<SceneObject>& parent) {
    return TheWorld().Add(CopyTree(original), parent.Get());
}

void Destroy(const Ref<SceneObject>& object, float delay) {
    TheWorld().DestroyLater(object, delay);
}

void Destroy(const Ref<Component>& component, float delay) {
    TheWorld().DestroyLater(component, delay);
}

void DestroyNow(const Ref<SceneObject>& object) {
    // Dereferencing none would throw `NoneError`, so it is filtered out here.
    if (object)
        TheWorld().DestroyNow(*object);
}

void DestroyNow(const Ref<Component>& component) {
    if (component)
        TheWorld().DestroyNow(*component);
}

std::vector<Ref<SceneObject>> RootObjects() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : TheWorld().Roots())
        roots.emplace_back(*root);
    return roots;
}

Ref<SceneObject> FindObject(std::string_view name) {
    return FirstOf(ActiveObjectsWhere([name](const SceneObject& object) { return object.Name() == name; }));
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag) {
    return FirstOf(FindObjectsWithTag(tag));
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
    return ActiveObjectsWhere([tag](const SceneObject& object) { return object.Tag() == tag; });
}

}
