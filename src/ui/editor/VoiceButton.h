#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/events/Handlers.h"

namespace Brindlecove::Engine {
class Button;
class Image;
}

namespace Brindlecove {

/// Beside a button: one of the player's voices. Selecting it is enough to hear and to choose it.
class VoiceButton : public Engine::Component, public Engine::ISelectHandler {
public:
    void Describe(Engine::Fields& fields) override;

    void OnClicked();
    void OnSelect(const Engine::EventData&) override { OnClicked(); }

    std::string voice;
    std::string voiceTestClip;
    Engine::Color selectedColor;
    Engine::Color desselectedColor;

protected:
    void OnBegin() override;

private:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> imageRenderer;
    std::vector<Engine::Ref<VoiceButton>> otherVoices;
};

}
