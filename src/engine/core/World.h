#pragma once

#include "engine/core/Component.h"

#include <array>

namespace Brindlecove::Engine {

/// Owns the live objects and calls their hooks. Game code reaches it through `engine/core/Objects.h`.
class World {
public:
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }

    /// Brings a dormant tree to life below `parent`, or as a root.
    SceneObject& Add(std::unique_ptr<SceneObject> tree, SceneObject* parent);
    /// Destroys the roots that are not kept across scenes, and makes the children of `scene` the new ones.
    void ReplaceScene(std::unique_ptr<SceneObject> scene);
    void DestroyAll();
    /// True while either of the two is destroying objects.
    bool IsClearing() const { return clearing; }

    /// `doomed` is a scene object or a component.
    void DestroyLater(Ref<Object> doomed, float delay);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);

    void Enlist(Component& component);
    void BeginNewComponents();
    void Run(RepeatedHook hook);
    /// Carries out the destructions that are due and releases the memory of everything destroyed.
    void FinishFrame();

private:
    friend class SceneObject;

    struct Sentence {
        Ref<Object> doomed;
        double due = 0;
    };

    void DestroyRoots(bool evenKept);
    void DropIdleListeners();

    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<Ref<Component>> beginners;
    std::array<std::vector<Component*>, repeatedHookCount> listeners;
    std::vector<Sentence> sentences;
    std::vector<std::unique_ptr<Object>> graveyard;
    bool clearing = false;
};

}
