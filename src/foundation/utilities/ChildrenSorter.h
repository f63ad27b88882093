#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// Keeps its registered children in the order of their height, so that the lowest on screen is drawn on top.
class ChildrenSorter : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void AddChild(Engine::SceneObject& child);
    /// The child becomes a root of the scene.
    void RemoveChild(Engine::SceneObject& child);

    float sortCooldownDuration = 0.1f;

protected:
    void OnFrame() override;

private:
    float sortCooldownTimer = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> children;
    std::vector<Engine::Ref<Engine::SceneObject>> sortedChildren;
};

}
