#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// Lets the events of a clip activate, deactivate or destroy the animated object.
class AnimationGenericEvents : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void EnableObject() { Owner().SetActive(true); }
    void DisableObject() { Owner().SetActive(false); }
    void Destroy();
};

}
