#pragma once

#include "engine/audio/SampleReader.h"

#include <filesystem>

struct OggVorbis_File;

namespace Brindlecove::Engine {

/// Decodes an Ogg Vorbis file piece by piece. Mono sounds on both sides.
class VorbisReader final : public SampleReader {
public:
    /// None when the file is missing or is not Ogg Vorbis.
    static std::unique_ptr<VorbisReader> Open(const std::filesystem::path& path);

    float Seconds() const;
    /// Everything from the present position to the end.
    DecodedSound ReadAll();

    int SampleRate() const override { return sampleRate; }
    std::size_t Read(std::span<StereoSample> samples) override;
    void Rewind() override;

private:
    struct Closer {
        void operator()(OggVorbis_File* opened) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> file;
    int sampleRate = 0;
};

}
