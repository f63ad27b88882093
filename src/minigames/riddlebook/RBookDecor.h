#pragma once

#include "engine/core/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"

namespace Brindlecove {

/// A marker that shrinks with its distance from the object "Center", and vanishes far from it.
class RBookSizePoint : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The distance at which it would have shrunk to nothing.
    float distanceValue = 8;

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::SceneObject> center;
    Engine::Ref<Engine::BoxCollider2D> col2D;
    Engine::Vec2 originalSize{0};
};

/// Makes its renderer's colour swell and ebb without end.
class RBookHologramPulsation : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Seconds each way.
    float time = 1.35f;
    Engine::Color oppacityColor;

protected:
    void OnBegin() override;

private:
    Engine::Ref<Engine::Material> material;
};

/// Keeps a flat picture on the sphere facing the viewer, and smaller the further away it is. Its parent is the thing
/// that stands on the surface.
class RBookBillboard : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Its scale at the back of the sphere; at the front it is 1.
    float farScale = 0.5f;

protected:
    void OnLateFrame() override;
};

}
