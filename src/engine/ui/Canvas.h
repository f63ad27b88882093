#pragma once

#include "engine/render/Renderer.h"

namespace Brindlecove::Engine {

class Camera;

enum class RenderMode {
    /// Covers the screen; its elements' world positions are screen pixels. It is painted over everything, unless it
    /// names a sorting layer: then it takes its turn among the world's sprites.
    Overlay,
    /// Covers the screen by standing before the camera, so its elements have real world positions and can carry
    /// colliders and sprites. Give it a sorting layer.
    Camera,
    /// An ordinary object of the world, with its own position and scale. Give it a sorting layer. For labels over
    /// characters, leave it at scale 1 and give each label a scale of about 0.01.
    World,
};

/// The root of a piece of interface. It paints the graphics beneath it, parents first and siblings in order.
///
/// A canvas that covers the screen is 1920 by 1080 units at 16:9 and grows one way on other screens: 1920 by 1440 at
/// 4:3, 2520 by 1080 at 21:9. A canvas inside another shares that one's space and has only its sorting to itself,
/// which is how the dialogue box gets beneath a portrait.
class Canvas : public Renderer {
public:
    static constexpr Vec2 referenceSize{1920, 1080};

    /// The outermost canvas at or above an object, or none.
    static Ref<Canvas> RootOf(const SceneObject& object);
    /// Screen pixels to a unit of any canvas that covers the screen.
    static float ScaleFactor();

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    bool IsOverlay() const override;

    /// From the world positions of this canvas's elements to screen pixels.
    Mat4 WorldToScreen() const;
    /// Takes the size and place that the screen and the camera call for. This happens by itself before each picture.
    void FitToScreen();

    RenderMode renderMode = RenderMode::Overlay;
    /// The camera to stand before or be seen through; the main one when none. An overlay ignores it.
    Ref<Camera> worldCamera;
    /// How far before the camera it stands.
    float planeDistance = 10;
    /// Without it the pointer passes through.
    bool receivesPointer = true;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// None while world positions are screen pixels.
    Ref<Camera> ViewCamera() const;
};

}
