#pragma once

#include "engine/ui/events/Handlers.h"

#include <cstdint>
#include <vector>

namespace Brindlecove::Engine {

struct PointerSample;

/// What the mouse or one finger is over, has pressed and is dragging. It sends the pointer notices.
class PointerTracker {
public:
    void Follow(const PointerSample& sample);
    /// For a mouse that has not moved this frame: what came up under it, or went away, is entered or left all the same.
    /// It looks again only for a while after the interface has changed in a way that can change what lies under it, so
    /// that what slides in after the change is found once it stands still.
    void Rest();
    /// Sends this frame's drag notice.
    void ContinueDrag();

private:
    void Hover(const Ref<SceneObject>& hit);
    void Press(const Ref<SceneObject>& hit);
    void BeginDragIfMoved();
    void Release(const Ref<SceneObject>& hit);

    PointerEventData data;
    /// The object under the pointer and those above it.
    std::vector<Ref<SceneObject>> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> clickCandidate;
    Ref<SceneObject> dragCandidate;
    Vec2 lastDragPosition{0};
    std::uint64_t lookedAtVersion = 0;
    int restingLooksLeft = 0;
};

}
