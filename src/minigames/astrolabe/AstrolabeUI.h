#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Text;
}

namespace Brindlecove {

/// Shows how many of the astrolabe's rounds are completed.
class AstrolabeUI : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> roundText;

protected:
    void OnFrame() override;
};

}
