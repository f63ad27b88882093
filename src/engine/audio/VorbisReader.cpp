/*
 * Wraps a vorbisfile handle as a stereo sample reader. Open passes the handle to the reader only
 * after the library has accepted the file, so Closer deals only with opened ones. ReadAll repeats
 * Read until it gives 0, the same path that streamed playback takes piece by piece.
 */
#include "engine/audio/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>

namespace Brindlecove::Engine {

namespace {

constexpr int currentStream = -1;
constexpr int allStreams = -1;

}

void VorbisReader::Closer::operator()(OggVorbis_File* opened) const {
    // ov_clear closes the file and frees the decoder's state but not the struct itself, which the
    // next line deletes.
    ov_clear(opened);
    std::default_delete<OggVorbis_File>()(opened);
}

std::unique_ptr<VorbisReader> VorbisReader::Open(const std::filesystem::path& path) {
    auto opened = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), opened.get()) != 0)
        return nullptr;
    auto reader = std::make_unique<VorbisReader>();
    reader->sampleRate = static_cast<int>(ov_info(opened.get(), currentStream)->rate);
    reader->file.reset(opened.release());
    return reader;
}

float VorbisReader::Seconds() const {
    return static_cast<float>(ov_time_total(file.get(), allStreams));
}

DecodedSound VorbisReader::ReadAll() {
    DecodedSound sound{sampleRate, {}};
    std::array<StereoSample, 2048> piece;
    while (const std::size_t count = Read(piece))
        sound.samples.insert(sound.samples.end(), piece.data(), piece.data() + count);
    sound.samples.shrink_to_fit();
    return sound;
}

std::size_t VorbisReader::Read(std::span<StereoSample> samples) {
    float** channels = nullptr;
    long count = OV_HOLE;
    // OV_HOLE reports a gap in the data, after which decoding can go on, so it must not end the
    // sound.
    while (count == OV_HOLE)
        count = ov_read_float(file.get(), &channels, static_cast<int>(samples.size()), nullptr);
    // The end of the file and a decoding error both end the sound.
    if (count <= 0)
        return 0;

    const float* left = channels[0];
    // A mono file's one channel serves both sides; of more than two channels, only the first two
    // are heard. The count is asked for each time because chained streams may differ.
    const float* right = channels[ov_info(file.get(), currentStream)->channels > 1 ? 1 : 0];
    const auto size = static_cast<std::size_t>(count);
    for (std::size_t index = 0; index < size; ++index)
        samples[index] = {left[index], right[index]};
    return size;
}

void VorbisReader::Rewind() {
    ov_pcm_seek(file.get(), 0);
}

}
