#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// Keeps its object turning about the view axis.
class Rotator : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Degrees a second.
    float speed = 45;

protected:
    void OnFrame() override;
};

}
