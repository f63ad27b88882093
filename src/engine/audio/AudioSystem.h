#pragma once

#include "engine/core/Ref.h"
#include "engine/core/System.h"

#include <memory>
#include <vector>

namespace Brindlecove::Engine {

class AudioSource;
class Mixer;
class TypeRegistry;
class Voice;

/// Owns the sound device and moves the playing sources on at the start of each frame. Without a device (headless, or on
/// a machine that has none) nothing is decoded, and sounds run and end on the unscaled clock.
class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;

    /// Sounds that start from now on are heard, if the machine has a device.
    void OpenDevice();
    bool HasDevice() const { return mixer != nullptr; }

    /// Keeps the source's position up to date until it stops.
    void Follow(AudioSource& source);
    /// Needs a device.
    void Mix(std::shared_ptr<Voice> voice);

    void OnInput() override;

private:
    std::unique_ptr<Mixer> mixer;
    std::vector<Ref<AudioSource>> sources;
};

/// Also adds the name set "sound": the names of all clips.
void RegisterAudioTypes(TypeRegistry& types);

}
