/*
 * Keeps the tree of scene objects and tells their components about changes in it. An object in the
 * tree is owned by the list that `Siblings` returns, its parent's children or the world's roots,
 * while `parent` is a plain back pointer. Activity spreads from the top down, and the hooks follow
 * once the flags are set.
 */
#include "engine/core/SceneObject.h"

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace Brindlecove::Engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// Defined here because destroying the `unique_ptr` list needs the complete `Component` type, which
// the header only declares.
SceneObject::~SceneObject() = default;

void SceneObject::Describe(Fields& fields) {
    fields.Operation("SetActive", this, &SceneObject::SetActive);
}

// Below an inactive parent, true is only remembered: `activeInHierarchy` stays false until the
// parent becomes active.
void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Every flag is settled before the first hook, and each step tests again: a hook may change anything.
    if (!activeInHierarchy) {
        for (Component* component : affected)
            component->StopAllRoutines();
    }
    // The plain pointers outlast the hooks, since destroyed components stay in the world's
    // graveyard until `FinishFrame`.
    for (Component* component : affected)
        component->Create();
    for (Component* component : affected)
        component->RefreshActivation();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = inWorld && activeSelf && !dying && (!parent || parent->activeInHierarchy);
    // An object's state depends on its parent's, so an unchanged object leaves nothing to update
    // below it.
    if (active == activeInHierarchy)
        return;
    activeInHierarchy = active;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const auto& child : children)
        child->SpreadActivity(affected);
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep) {
    if (newParent == parent || dying || (newParent && newParent->dying))
        return;
    // `IsInside` also holds for the object itself, so this rules out every cycle.
    if (!inWorld || (newParent && (!newParent->inWorld || newParent->IsInside(*this)))) {
        Log::Error("{} cannot be given that parent", Path());
        return;
    }
    // Read before the move, because all three are computed through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // `Detach` looks in the list that `parent` selects, so it must run before `parent` changes;
    // `Siblings` then yields the new list.
    std::unique_ptr<SceneObject> self = Detach();
    SceneObject* const oldParent = std::exchange(parent, newParent.Get());
    Siblings().push_back(std::move(self));
    MarkMoved();

    if (keep == Keep::WorldTransform) {
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1.f);
        // World scale 2 below a parent of world scale 4 gives local scale 0.5. An axis the parent
        // scales to 0 keeps its local scale. The direct write is enough because `MarkMoved` has
        // already made the matrix stale.
        for (int axis = 0; axis < 3; ++axis) {
            if (inherited[axis] != 0)
                localScale[axis] = scale[axis] / inherited[axis];
        }
        SetPosition(position);
        SetRotation(rotation);
    }
    for (std::size_t index = 0; index < components.size(); ++index)
        components[index]->OnParentChanged(keep);
    for (SceneObject* changed : {oldParent, parent}) {
        if (changed)
            changed->NotifyChildrenChanged();
    }
    RefreshActivity();
}

void SceneObject::NotifyChildrenChanged() {
    for (std::size_t index = 0; index < components.size(); ++index)
        components[index]->OnChildrenChanged();
}

SceneObject::Objects& SceneObject::Siblings() const {
    return parent ? parent->children : Runtime::Current().world.roots;
}

// Hands ownership to the caller but leaves `parent` as it was. The object must be in its sibling
// list, and the index is taken first because the search compares the stored pointers.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    Siblings().erase(place);
    return self;
}

SceneObject& SceneObject::AddDormantChild(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->MarkMoved();
    return *children.emplace_back(std::move(child));
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children)
        snapshot.emplace_back(*child);
    return snapshot;
}

// Empty steps and "." stay in place, so an empty path finds the object itself. A ".." above a root
// finds nothing, and among equal names the first child wins.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    auto* current = const_cast<SceneObject*>(this);
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            current = current->parent;
        } else if (!step.empty() && step != ".") {
            const auto found = std::ranges::find(current->children, step, &SceneObject::name);
            current = found == current->children.end() ? nullptr : found->get();
        }
        if (!current)
            break;
    }
    return current;
}

int SceneObject::SiblingIndex() const {
    const Objects& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (dying)
        return;
    std::unique_ptr<SceneObject> self = Detach();
    Objects& siblings = Siblings();
    // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C, and moving
    // it to 5 is clamped to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    if (parent)
        parent->NotifyChildrenChanged();
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    added.Create();
    added.RefreshActivation();
    return added;
}

// The header's templates need an `Object` pointer to cast from, and the conversion compiles only
// where `Component` is complete.
Object* SceneObject::ComponentAt(std::size_t index) const {
    return components[index].get();
}

}
