#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// Keeps the camera a little ahead of the board, at its own height.
class HoverBoardCameraFollow : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> target;
    float xOffset = 2.5f;
    /// About the seconds that it takes to catch up.
    float smoothTime = 0.15f;

protected:
    void OnFrame() override;

private:
    float velocity = 0;
};

/// An endless background: the configuration's picture, with a copy on either side as its children.
class HoverboardParallax : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> cam;
    /// The share of the camera's way that it goes along: 0 is on the road, 1 is infinitely far.
    float parallaxEffect = 0;

protected:
    void OnBegin() override;
    /// The camera moves every frame, so following it in fixed steps would judder.
    void OnLateFrame() override;

private:
    float startX = 0;
    float width = 0;
};

}
