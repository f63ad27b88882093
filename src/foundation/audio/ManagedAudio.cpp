/*
 * Watches its audio source each frame and turns what it sees, and the calls made on it, into
 * events.
 */
#include "foundation/audio/ManagedAudio.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void ManagedAudio::OnCreated() {
    audioSrc = GetComponent<AudioSource>();
}

void ManagedAudio::OnFrame() {
    // `StartedPlaying` is set only after the source was seen playing, so a sound that has yet to
    // start isn't taken for one that ended.
    if (StartedPlaying && !audioSrc->IsPlaying() && !audioSrc->IsPaused() && !audioSrc->Loop())
        OnEnded.Raise(*this);
    if (!audioSrc->IsPlaying())
        return;
    StartedPlaying = true;
    // Reached only while the source plays, so a pause also holds the fade.
    if (isFading)
        Fade();
}

void ManagedAudio::Play() {
    audioSrc->Play();
    OnStarted.Raise(*this);
}

void ManagedAudio::Stop() {
    audioSrc->Stop();
    isFading = false;
    OnEnded.Raise(*this);
}

void ManagedAudio::Pause() {
    audioSrc->Pause();
    OnPaused.Raise(*this);
}

void ManagedAudio::Resume() {
    audioSrc->Resume();
    OnResumed.Raise(*this);
}

void ManagedAudio::FadeOut(float time) {
    if (time <= 0) {
        Stop();
        return;
    }
    originalVolume = audioSrc->Volume();
    fadeTime = time;
    isFading = true;
}

void ManagedAudio::Fade() {
    // With a `fadeTime` of 2, a frame of 0.02 seconds takes off 0.01, so a sound at 0.5 is silent
    // after one second.
    audioSrc->SetVolume(audioSrc->Volume() - Time::UnscaledDelta() / fadeTime);
    if (audioSrc->Volume() > 0)
        return;
    // Stopping comes first, so that the restored volume isn't heard.
    Stop();
    audioSrc->SetVolume(originalVolume);
}

}
