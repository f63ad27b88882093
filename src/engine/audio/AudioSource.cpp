/*
 * Ties a component's playing state to a voice in the mixer. Play makes a new voice and registers
 * the source with AudioSystem, which then calls Advance once a frame to update the position and
 * notice the end. The setters store their value and pass it to the current voice, if there is one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Voice.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Brindlecove::Engine {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("loop", loop);
    fields("playOnActivated", playOnActivated);
}

void AudioSource::OnActivated() {
    if (playOnActivated)
        Play();
}

void AudioSource::Play() {
    Stop();
    length = clip ? clip->Length() : 0;
    if (length <= 0 || !IsActiveAndEnabled())
        return;
    state = State::Playing;
    startFrame = Time::FrameCount();

    AudioSystem& audio = GetSystem<AudioSystem>();
    audio.Follow(*this);
    if (auto reader = audio.HasDevice() ? clip->OpenReader() : nullptr) {
        voice = std::make_shared<Voice>(std::move(reader));
        voice->volume = volume;
        voice->loop = loop;
        audio.Mix(voice);
    }
}

void AudioSource::Stop() {
    if (voice)
        voice->stopped = true;
    // Only this reference goes; the mixer holds its own until the voice has faded out.
    voice.reset();
    state = State::Stopped;
    position = 0;
}

void AudioSource::Pause() {
    SetState(State::Paused);
}

void AudioSource::Resume() {
    SetState(State::Playing);
}

void AudioSource::SetState(State value) {
    // A stopped source stays stopped, so Resume cannot start a sound.
    if (state != State::Stopped)
        state = value;
    if (voice)
        voice->paused = IsPaused();
}

float AudioSource::Position() const {
    return static_cast<float>(std::min(position, length));
}

void AudioSource::SetVolume(float value) {
    volume = value > 0 ? std::min(value, 1.0f) : 0;
    if (voice)
        voice->volume = volume;
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (voice)
        voice->loop = value;
}

void AudioSource::Advance() {
    if (!IsPlaying())
        return;
    // The voice counts all rounds together: 7 seconds played of a 3-second clip is position 1.
    if (voice)
        position = std::fmod(voice->SecondsPlayed(), length);
    else
        position += Time::UnscaledDelta();
    if (loop)
        position = std::fmod(position, length);

    // Without a voice, a looping position was just wrapped below the length, so it never runs out.
    const bool ranOut = voice ? voice->IsFinished() : position >= length;
    // A sound started in frame 10 is stopped in frame 12 at the earliest.
    if (ranOut && Time::FrameCount() > startFrame + 1)
        Stop();
}

}
