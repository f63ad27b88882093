#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Text;
}

namespace Brindlecove {

/// Keeps the count of rescued animals on the screen.
class LTrappingUiControll : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> totalAnimals;

protected:
    void OnFrame() override;
};

}
