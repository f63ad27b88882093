#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// Keeps an object the same size on screen however far the camera zooms.
class IgnoreCameraScale : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetOriginalScale(Engine::Vec3 scale) { originalScale = scale; }
    /// The camera size at which the object has its original scale.
    void SetReferenceSize(float size) { referenceSize = size; }
    /// Has the scale worked out again in the next frame.
    void ResetSize() { previousSize = unknownSize; }

    /// A smaller change of the camera's size is ignored.
    float tolerance = 0.001f;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static constexpr float unknownSize = -1000;

    void FollowCameraSize();

    Engine::Vec3 originalScale{1};
    float referenceSize = 5;
    float previousSize = unknownSize;
};

}
