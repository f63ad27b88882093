#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlecove::Engine {

class Component;

/// Whether a search looks into inactive objects.
enum class Inactive { Skip, Include };

/// What stays as it is when an object gets a new parent.
enum class Keep { WorldTransform, LocalTransform };

/// A thing in a scene: a name, a 3D transform, components and children, which it owns.
/// Objects are made, found and destroyed through `engine/core/Objects.h`.
class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    void Describe(Fields& fields) override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    /// Never true inside a template.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    /// Lets this object survive scene loads for as long as it has no parent.
    void KeepAcrossScenes() { keptAcrossScenes = true; }

    // Hierarchy

    Ref<SceneObject> Parent() const { return parent; }
    /// None makes it a root of the scene.
    void SetParent(const Ref<SceneObject>& newParent, Keep keep = Keep::WorldTransform);
    /// Also true for the object itself.
    bool IsInside(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A snapshot, safe to walk while children come and go.
    std::vector<Ref<SceneObject>> Children() const;
    /// By a path of names such as "Panel/Title"; ".." is the parent.
    Ref<SceneObject> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// The index is clamped, so a large one makes it the last.
    void SetSiblingIndex(int index);
    /// The names from the root down, for messages.
    std::string Path() const;

    // Transform. The setters that take a `Vec2` keep z. `Angle` is the turn about z, in degrees.

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    float LocalAngle() const { return LocalEulerAngles().z; }
    void SetLocalPosition(Vec3 value);
    void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, localPosition.z)); }
    void SetLocalRotation(const Quat& value);
    void SetLocalScale(Vec3 value);
    void SetLocalScale(Vec2 value) { SetLocalScale(Vec3(value, localScale.z)); }
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalAngle(float angle) { SetLocalEulerAngles({0, 0, angle}); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Vec2 Position2D() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    float Angle() const { return EulerAngles().z; }
    /// The product of the scales from the root down, signs included.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetPosition(Vec2 value) { SetPosition(Vec3(value, Position().z)); }
    void SetRotation(const Quat& value);
    void SetEulerAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }
    void SetAngle(float angle) { SetEulerAngles({0, 0, angle}); }
    /// About its own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(glm::normalize(localRotation * FromEuler(angles))); }

    const Mat4& LocalToWorld() const {
        if (matrixIsStale)
            RefreshMatrix();
        return localToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * glm::vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs from an earlier reading whenever the world transform may have changed since.
    std::uint32_t TransformVersion() const {
        LocalToWorld();
        return transformVersion;
    }

    // Components. `T` may be a base class or an interface.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object the new component's `OnCreated` and `OnActivated` run inside this call.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    /// On this object, then depth first below it.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    /// On this object, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// Calls `visit` for this object and all below it, parents first. It must not change the hierarchy.
    template <class Visit>
    void ForEachInTree(Visit&& visit, Inactive inactive = Inactive::Include) {
        visit(*this);
        for (const auto& child : children) {
            if (child->activeSelf || inactive == Inactive::Include)
                child->ForEachInTree(visit, inactive);
        }
    }

    /// Adds a child to a tree that is not in the world yet.
    SceneObject& AddDormantChild(std::unique_ptr<SceneObject> child);

private:
    friend class World;

    using Objects = std::vector<std::unique_ptr<SceneObject>>;

    Object* ComponentAt(std::size_t index) const;
    Objects& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void NotifyChildrenChanged();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkMoved();
    void RefreshMatrix() const;

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool inWorld = false;
    bool dying = false;
    bool keptAcrossScenes = false;

    SceneObject* parent = nullptr;
    Objects children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0.f};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1.f};
    mutable Mat4 localToWorld{1.f};
    mutable bool matrixIsStale = true;
    mutable std::uint32_t transformVersion = 0;
};

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (std::size_t index = 0; index < components.size(); ++index) {
        Object* component = ComponentAt(index);
        if (T* found = dynamic_cast<T*>(component))
            return {found, component};
    }
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> all;
    for (std::size_t index = 0; index < components.size(); ++index) {
        Object* component = ComponentAt(index);
        if (T* found = dynamic_cast<T*>(component))
            all.emplace_back(found, component);
    }
    return all;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Inactive inactive) const {
    Ref<T> found = GetComponent<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        if ((*child)->activeSelf || inactive == Inactive::Include)
            found = (*child)->GetComponentInChildren<T>(inactive);
    }
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Inactive inactive) const {
    std::vector<Ref<T>> all = GetComponents<T>();
    for (const auto& child : children) {
        if (!child->activeSelf && inactive == Inactive::Skip)
            continue;
        for (Ref<T>& found : child->GetComponentsInChildren<T>(inactive))
            all.push_back(std::move(found));
    }
    return all;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
    const Ref<T> found = GetComponent<T>();
    return found || !parent ? found : parent->GetComponentInParent<T>();
}

}
