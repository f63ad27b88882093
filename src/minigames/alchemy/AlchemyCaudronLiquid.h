#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// The image of what is in the cauldron, which takes the recipe's colour once the brew is more than half done.
class AlchemyCaudronLiquid : public Engine::Component {
public:
    void Validate(Engine::Validator& validator) const override;

protected:
    void OnFrame() override;

private:
    bool hasChanged = false;
};

}
