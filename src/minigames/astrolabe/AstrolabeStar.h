#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// A star on the disk or on the pointer. While its area touches a goal it matches that goal, shines and spins faster.
/// Its first child is the shine and its second the picture.
class AstrolabeStar : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void OnAreaEntered(Engine::Collider2D& other) override;
    void OnAreaExited(Engine::Collider2D& other) override;

    /// Degrees a second, off and on a goal.
    float lowSpeedRotation = 35;
    float fastSpeedRotation = 150;
    /// The present spin.
    float normalSpeedRotation = 0;
    bool isPointer = false;
    /// The picture's scale on a goal.
    float matchScale = 1;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void LightUp();
    void Dim();
    void StopGrowing();

    Engine::Ref<Engine::SceneObject> shine;
    Engine::Ref<Engine::SceneObject> picture;
    Engine::Vec3 shineScale{1};
    Engine::Vec3 pictureScale{1};
};

}
