#include "engine/audio/Mixer.h"

#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Brindlecove::Engine {

namespace {

constexpr Uint16 blockSize = 512;
constexpr float ceiling = 0.98f;
constexpr float limiterRecoverySeconds = 0.2f;

}

std::unique_ptr<Mixer> Mixer::Open() {
    std::unique_ptr<Mixer> mixer(new Mixer);
    SDL_AudioSpec format{};
    format.freq = sampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = blockSize;
    format.userdata = mixer.get();
    format.callback = [](void* self, Uint8* bytes, int size) {
        const std::size_t count = static_cast<std::size_t>(size) / sizeof(StereoSample);
        static_cast<Mixer*>(self)->Mix({reinterpret_cast<StereoSample*>(bytes), count});
    };

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        mixer->device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (mixer->device == 0) {
        // The driver stays: closing it waits for its device watcher to wake, which held up the first picture by a
        // tenth of a second. Idle, it costs nothing, and it goes with the process.
        Log::Info("No sound device, so the game is silent: {}", SDL_GetError());
        return nullptr;
    }
    SDL_PauseAudioDevice(mixer->device, 0);
    return mixer;
}

Mixer::~Mixer() {
    if (device == 0)
        return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(mutex);
    voices.push_back(std::move(voice));
}

void Mixer::RemoveFinished() {
    // The next frame will do as well: this one must not wait for the sound thread.
    if (const std::unique_lock lock(mutex, std::try_to_lock); lock)
        std::erase_if(voices, [](const auto& voice) { return voice->IsFinished(); });
}

void Mixer::Mix(std::span<StereoSample> block) {
    std::ranges::fill(block, StereoSample{});
    {
        const std::scoped_lock lock(mutex);
        for (const auto& voice : voices) {
            if (!voice->IsFinished())
                voice->MixInto(block, sampleRate);
        }
    }
    for (StereoSample& sample : block) {
        const float peak = std::max({std::abs(sample.left), std::abs(sample.right), ceiling});
        const float recovered = limiterGain + (1 - limiterGain) / (limiterRecoverySeconds * sampleRate);
        limiterGain = std::min(recovered, ceiling / peak);
        sample = {sample.left * limiterGain, sample.right * limiterGain};
    }
}

}
