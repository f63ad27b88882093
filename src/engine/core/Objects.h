#pragma once

#include "engine/content/Template.h"
#include "engine/core/Component.h"

/// Making, finding and destroying the objects of the running game.
namespace Brindlecove::Engine {

Ref<SceneObject> CreateObject(std::string name, const Ref<SceneObject>& parent = {});

/// Copies a template. The copy keeps the template's name and local transform, and has had `OnCreated` and `OnActivated`
/// when the call returns.
Ref<SceneObject> Instantiate(const Ref<Template>& source, const Ref<SceneObject>& parent = {});
/// The same at a world position, which holds before the first hook runs. Without a rotation it keeps the template's.
Ref<SceneObject> Instantiate(const Ref<Template>& source, Vec3 position, const Ref<SceneObject>& parent = {});
Ref<SceneObject> Instantiate(const Ref<Template>& source, Vec3 position, const Quat& rotation,
                             const Ref<SceneObject>& parent = {});
/// Copies a live object, or a part of a template, by its authored fields.
Ref<SceneObject> Duplicate(const SceneObject& original, const Ref<SceneObject>& parent = {});

/// Takes effect at the end of the frame, or of the first frame after `delay` game seconds. None is ignored.
void Destroy(const Ref<SceneObject>& object, float delay = 0);
void Destroy(const Ref<Component>& component, float delay = 0);
/// Takes effect at once. The memory stays until the end of the frame, so code running inside the object is safe.
void DestroyNow(const Ref<SceneObject>& object);
void DestroyNow(const Ref<Component>& component);

std::vector<Ref<SceneObject>> RootObjects();

// The searches walk the whole world: keep what they find. Those by name and tag see active objects only.

Ref<SceneObject> FindObject(std::string_view name);
Ref<SceneObject> FindObjectWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    for (const Ref<SceneObject>& root : RootObjects()) {
        if (!root->ActiveSelf() && inactive == Inactive::Skip)
            continue;
        if (Ref<T> found = root->GetComponentInChildren<T>(inactive))
            return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : RootObjects()) {
        if (!root->ActiveSelf() && inactive == Inactive::Skip)
            continue;
        for (Ref<T>& found : root->GetComponentsInChildren<T>(inactive))
            all.push_back(std::move(found));
    }
    return all;
}

}
