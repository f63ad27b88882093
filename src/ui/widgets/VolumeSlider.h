#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Slider;
}

namespace Brindlecove::Services::Audio {
class AudioChannel;
}

namespace Brindlecove {

/// Beside a slider: shows and sets the volume of one channel.
class VolumeSlider : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Bind the slider's `onValueChanged` to this.
    void SetVolume();

    Engine::Ref<Services::Audio::AudioChannel> Channel() const { return _channel; }

protected:
    void OnBegin() override;
    /// The audio manager by itself stores volumes only with a saved game, so a slider that has moved has it do so here.
    void OnDeactivated() override;

private:
    Engine::Ref<Services::Audio::AudioChannel> _channel;
    Engine::Ref<Engine::Slider> slider;
    bool hasMoved = false;
};

}
