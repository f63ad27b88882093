#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// Keeps a world object under an element of an overlay canvas, whose position is in screen pixels.
class Pin : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Takes effect at once; none lets go.
    void PinTo(const Engine::Ref<Engine::SceneObject>& element);

    Engine::Ref<Engine::SceneObject> targetTransform;

protected:
    void OnLateFrame() override;

private:
    void Follow();
};

}
