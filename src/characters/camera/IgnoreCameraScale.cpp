/*
 * Scales its object in proportion to the main camera's size, once at creation and then whenever
 * that size changes: at size 10 against a reference of 5, the original scale doubles.
 */
#include "characters/camera/IgnoreCameraScale.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace Brindlecove {

using namespace Engine;

void IgnoreCameraScale::Describe(Fields& fields) {
    fields("tolerance", tolerance);
}

void IgnoreCameraScale::OnCreated() {
    originalScale = Owner().LocalScale();
    FollowCameraSize();
}

void IgnoreCameraScale::OnFrame() {
    FollowCameraSize();
}

void IgnoreCameraScale::FollowCameraSize() {
    const Ref<Camera> camera = Camera::Main();
    // An ignored change leaves `previousSize` alone, so a slow zoom adds up until it passes the
    // tolerance.
    if (!camera || std::abs(camera->orthographicSize - previousSize) <= tolerance)
        return;
    previousSize = camera->orthographicSize;
    Owner().SetLocalScale(originalScale * previousSize / referenceSize);
}

}
