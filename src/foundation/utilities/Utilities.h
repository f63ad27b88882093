#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Camera;
}

namespace Brindlecove {

/// Small functions that every subsystem calls.
namespace Utilities {

/// The hidden component on which the one-frame waits run. It belongs to the scene in which it was first needed.
class RoutineHost : public Engine::Component {
public:
    static RoutineHost& Instance();

private:
    static inline Engine::Ref<RoutineHost> _instance;
};

void SetLayerWithChildren(Engine::SceneObject& object, std::string_view layerName);
/// The first descendant of that name, depth first; never the root itself.
Engine::Ref<Engine::SceneObject> FindChildRecursive(const Engine::SceneObject& root, std::string_view name);
/// `margin` is a share of the view, kept free on each side.
bool IsInCameraBounds(Engine::Vec3 position, const Engine::Camera& camera, float margin);

/// Runs the callback a frame later, unless its `owner` has been destroyed or the scene has changed by then.
void WaitOneFrame(const Engine::Ref<Engine::Object>& owner, std::function<void()> callback);

}

/// Polar coordinates are (radius, angle in radians).
namespace PolarUtils {

Engine::Vec2 CartesianToPolar(Engine::Vec2 position, Engine::Vec2 center = {});
Engine::Vec2 PolarToCartesian(float radius, float angle, Engine::Vec2 center = {});

}

}
