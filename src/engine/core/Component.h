#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

#include <bitset>
#include <vector>

namespace Brindlecove::Engine {

class Collider2D;
class SphereTrigger;
struct Contact;

/// The hooks that the world calls again and again.
enum class RepeatedHook { FixedStep, Frame, LateFrame };
inline constexpr std::size_t repeatedHookCount = 3;

/// A piece of behaviour on a scene object.
///
/// A copy of a template is built whole before its first hook. Then all its components get `OnCreated`, and after that
/// all get `OnActivated`, parents before children; on an inactive object both wait for its first activation. `OnBegin`
/// runs in creation order, before the component's first step or frame. A constructor must not use the engine.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner; }

    bool Enabled() const { return enabled; }
    /// A disabled component gets no hooks but `OnCreated` and `OnRemoved`. Its routines go on.
    void SetEnabled(bool value);
    /// Between `OnActivated` and `OnDeactivated`.
    bool IsActiveAndEnabled() const { return activated; }

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return owner->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return owner->GetComponentInParent<T>();
    }

    /// Runs the routine at once up to its first wait. It stops when the object is deactivated or destroyed, and does
    /// not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Called by physics on the components of the collider's object and of its body's object.
    virtual void OnAreaEntered(Collider2D& /*other*/) {}
    virtual void OnAreaStayed(Collider2D& /*other*/) {}
    virtual void OnAreaExited(Collider2D& /*other*/) {}
    virtual void OnContactBegan(const Contact&) {}
    virtual void OnContactStayed(const Contact&) {}
    virtual void OnContactEnded(const Contact&) {}
    virtual void OnSphereEntered(SphereTrigger& /*other*/) {}

protected:
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnBegin() {}
    virtual void OnDeactivated() {}
    /// Only for a component that has had `OnCreated`.
    virtual void OnRemoved() {}
    /// After `SceneObject::SetParent`, active or not.
    virtual void OnParentChanged(Keep) {}
    /// After a child has been moved here, moved away or given another place among its siblings, active or not.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class World;

    // Override these like the others. They are private because the versions here take the component off the world's
    // list, so that the thousands of components without a per-frame hook cost nothing.
    virtual void OnFixedStep() { Ignore(RepeatedHook::FixedStep); }
    virtual void OnFrame() { Ignore(RepeatedHook::Frame); }
    virtual void OnLateFrame() { Ignore(RepeatedHook::LateFrame); }

    void Ignore(RepeatedHook hook) { ignored.set(static_cast<std::size_t>(hook)); }
    void Create();
    void RefreshActivation();
    void NotifyRemoved();

    SceneObject* owner = nullptr;
    std::vector<RoutineHandle> routines;
    std::bitset<repeatedHookCount> ignored;
    std::bitset<repeatedHookCount> listed;
    bool enabled = true;
    bool created = false;
    bool activated = false;
    bool begun = false;
    bool removing = false;
};

}
