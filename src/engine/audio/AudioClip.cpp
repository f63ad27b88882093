/*
 * Loading a clip notes only its path and whether it is streamed; the sound itself waits for first
 * use. OpenReader has LoadData decode a short clip once and gives out readers that share the
 * result, while a streamed clip gets its own file reader each time. The length is kept after its
 * first measurement.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/VorbisReader.h"
#include "engine/content/Validator.h"
#include "engine/core/Log.h"

namespace Brindlecove::Engine {

namespace {

constexpr std::uintmax_t largestFileInMemory = 64 * 1024;

}

void AudioClip::LoadFile(const std::filesystem::path& path, FieldReader&) {
    file = path;
    std::error_code ignored;
    // When the size cannot be read, file_size returns the largest possible value, so the clip
    // counts as streamed.
    streamed = Path().starts_with("Downloadable/") || std::filesystem::file_size(file, ignored) > largestFileInMemory;
}

void AudioClip::Validate(Validator& validator) const {
    if (!VorbisReader::Open(file))
        validator.Fail("not an Ogg Vorbis sound");
}

float AudioClip::Length() {
    if (!length) {
        const auto reader = VorbisReader::Open(file);
        if (!reader)
            Log::Error("{}: not an Ogg Vorbis sound", Path());
        // A failure is kept as 0, so the error is logged only once.
        length = reader ? reader->Seconds() : 0;
    }
    return *length;
}

void AudioClip::LoadData() {
    if (streamed || decoded || !GetSystem<AudioSystem>().HasDevice())
        return;
    if (const auto reader = VorbisReader::Open(file)) {
        length = reader->Seconds();
        decoded = std::make_shared<DecodedSound>(reader->ReadAll());
    }
}

std::unique_ptr<SampleReader> AudioClip::OpenReader() {
    LoadData();
    if (decoded)
        return std::make_unique<MemoryReader>(decoded);
    return VorbisReader::Open(file);
}

}
