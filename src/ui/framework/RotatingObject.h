#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Behaviors {

/// Turns its object steadily about its own z axis.
class RotatingObject : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// In degrees a second.
    float speed = 0;

protected:
    void OnFrame() override;
};

}
