#include "characters/camera/Pin.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace Brindlecove {

using namespace Engine;

void Pin::Describe(Fields& fields) {
    fields("targetTransform", targetTransform);
}

void Pin::PinTo(const Ref<SceneObject>& element) {
    targetTransform = element;
    Follow();
}

// Late, once the camera has moved: any sooner and the object would trail it by a frame.
void Pin::OnLateFrame() {
    Follow();
}

void Pin::Follow() {
    const Ref<Camera> camera = Camera::Main();
    if (targetTransform && camera)
        Owner().SetPosition(Vec3(camera->ScreenToWorldPoint(targetTransform->Position2D()), 0));
}

}
