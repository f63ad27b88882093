/*
 * Carries a channel's volume to its slider at the start, and back whenever the slider moves.
 */
#include "ui/widgets/VolumeSlider.h"

#include "engine/Engine.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/audio/AudioChannel.h"
#include "foundation/audio/AudioManager.h"

namespace Brindlecove {

using namespace Engine;

void VolumeSlider::Describe(Fields& fields) {
    fields("_channel", _channel);
    fields.Operation("SetVolume", this, &VolumeSlider::SetVolume);
}

void VolumeSlider::OnBegin() {
    slider = GetComponent<Slider>();
    // Without notifying, since a notification would reach SetVolume and mark the slider as moved
    // by the player.
    slider->SetValueWithoutNotify(_channel->Volume());
}

void VolumeSlider::OnDeactivated() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Clears the mark as it reads it, so one change is saved once.
    if (std::exchange(hasMoved, false) && audio)
        audio->SaveVolume();
}

void VolumeSlider::SetVolume() {
    hasMoved = true;
    _channel->SetVolume(slider->Value());
}

}
