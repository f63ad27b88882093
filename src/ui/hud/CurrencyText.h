#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Text;
}

namespace Brindlecove {

/// Keeps the label on its object showing the player's coins.
class CurrencyText : public Engine::Component {
public:
    void UpdateText();

protected:
    void OnCreated() override { UpdateText(); }
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Engine::Ref<Engine::Text> text;
};

}
