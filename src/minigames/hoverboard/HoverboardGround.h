#pragma once

#include "engine/content/Template.h"
#include "engine/core/Component.h"

namespace Brindlecove {

/// Lays tiles end to end, for as long as it lags behind a point that travels with the view.
class HoverboardSpawnGroundController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// The tile, with its picture on its root.
    Engine::Ref<Engine::Template> groundObject;
    Engine::Ref<Engine::SceneObject> spawnPositionRef;

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    float groundWidth = 0;
};

/// A spawner that also logs the size of its own picture, for whoever fits tiles together.
class HBGetSize : public HoverboardSpawnGroundController {
protected:
    void OnBegin() override;
};

/// Removes its tile once the object "LeftColliderControl", which trails the view, has passed it.
class HoverboardGroundController : public Engine::Component {
protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::SceneObject> leftLimit;
};

}
