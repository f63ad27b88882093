/*
 * Sets the source's volume to the product of two channel volumes, on activation and again whenever
 * either channel reports a change.
 */
#include "foundation/audio/TitleScreenMusic.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void TitleScreenMusic::Describe(Fields& fields) {
    fields("_audioSource", _audioSource);
    fields("_masterVolume", _masterVolume);
    fields("_musicVolume", _musicVolume);
}

void TitleScreenMusic::OnActivated() {
    _masterVolume->VolumeChangedEvent.Add(this, &TitleScreenMusic::OnVolumeChanged);
    _musicVolume->VolumeChangedEvent.Add(this, &TitleScreenMusic::OnVolumeChanged);
    // Changes made while this was inactive raised no call here, so the volume is worked out
    // afresh.
    OnVolumeChanged();
}

void TitleScreenMusic::OnDeactivated() {
    _masterVolume->VolumeChangedEvent.Remove(this, &TitleScreenMusic::OnVolumeChanged);
    _musicVolume->VolumeChangedEvent.Remove(this, &TitleScreenMusic::OnVolumeChanged);
}

void TitleScreenMusic::OnVolumeChanged() {
    // Either channel at zero silences the music; 0.5 and 0.4 give 0.2.
    _audioSource->SetVolume(_masterVolume->Volume() * _musicVolume->Volume());
}

}
