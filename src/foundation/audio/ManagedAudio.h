#pragma once

#include "engine/audio/AudioSource.h"

namespace Brindlecove {

/// Sits beside the source of each sound that the `AudioManager` starts. It reports the sound's end and fades it out.
class ManagedAudio : public Engine::Component {
public:
    using Started = Engine::Event<ManagedAudio&>;
    using Paused = Engine::Event<ManagedAudio&>;
    using Resumed = Engine::Event<ManagedAudio&>;
    using Ended = Engine::Event<ManagedAudio&>;

    void Play();
    void Stop();
    void Pause();
    void Resume();
    /// `time` is what a sound at full volume would take; a quieter one is gone sooner. It runs while the game is
    /// paused.
    void FadeOut(float time);

    /// Empty for an untagged sound.
    std::string AudioTag;
    Engine::Ref<Engine::AudioSource> audioSrc;
    Started OnStarted;
    Paused OnPaused;
    Resumed OnResumed;
    Ended OnEnded;
    bool StartedPlaying = false;
    /// The volume factor that the sound was started with; during a fade, the source's volume when the fade began.
    float originalVolume = 0.2f;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Fade();

    bool isFading = false;
    float fadeTime = 0;
};

}
