#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Brindlecove::Engine {

class Voice;

/// Plays one clip, in real time whatever the time scale, until it ends, is stopped or the source is deactivated.
///
/// However short the clip and however long the frame, a sound still counts as playing throughout the frame after the
/// one in which it started, so code that looks once a frame never misses it.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts `clip` from its beginning. Without a readable clip nothing plays.
    void Play();
    void Stop();
    void Pause();
    void Resume();

    /// False while paused.
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    /// Seconds into the clip. A paused sound keeps its position; one that has ended or was stopped is at 0.
    float Position() const;

    float Volume() const { return volume; }
    /// Clamped to the range from 0 to 1.
    void SetVolume(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    /// What the next `Play` plays.
    Ref<AudioClip> clip;
    bool playOnActivated = false;

protected:
    void OnActivated() override;
    void OnDeactivated() override { Stop(); }

private:
    friend class AudioSystem;

    enum class State { Stopped, Playing, Paused };

    void Advance();
    void SetState(State value);

    float volume = 1;
    bool loop = false;

    State state = State::Stopped;
    std::int64_t startFrame = 0;
    double position = 0;
    double length = 0;
    /// Null without a sound device.
    std::shared_ptr<Voice> voice;
};

}
