/*
 * Runs the decoder on a worker thread and hands its output to the frame loop through queues
 * guarded by `mutex`. The worker fills them in `Decode` and sleeps when enough pictures wait;
 * `Advance` moves the clock, empties what is due and wakes it. `Work` turns an exception into
 * `error` and marks the thread idle.
 */
#include "engine/platform/VideoStream.h"

#include "engine/platform/SharedLibrary.h"

#include <algorithm>
#include <filesystem>

namespace Brindlecove::Engine {

namespace {

constexpr std::size_t maxWaitingPictures = 4;
/// Sound is handed out this far ahead of the pictures, so that a late frame leaves no gap in it.
constexpr double soundLeadSeconds = 0.1;

std::unique_ptr<VideoDecoder> OpenDecoder(const VideoDecoder::Request& request, const std::stop_token& stop) {
    // Loaded once, by the first video, from the folder of the executable whatever the working
    // directory is. A failure to load is thrown on the worker and becomes the stream's error.
    static const SharedLibrary module(
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("brindlecove-video.so"));
    std::unique_ptr<VideoDecoder> decoder;
    module.Find<decltype(BrindlecoveOpenVideo)>("BrindlecoveOpenVideo")(request, stop, decoder);
    return decoder;
}

}

VideoStream::VideoStream(const VideoDecoder::Request& request)
    : sampleRate(request.sampleRate), worker([this, request](const std::stop_token& stop) { Work(stop, request); }) {}

VideoStream::Output VideoStream::Advance(double seconds) {
    const std::scoped_lock lock(mutex);
    Output output;
    if (decodedUntil <= 0)
        return output;
    clock = std::min(clock + seconds, decodedUntil);
    // Only the latest due picture is kept: with pictures at 0.04, 0.08 and 0.12, a step from 0 to
    // 0.1 returns the second and leaves the third.
    while (!pictures.empty() && pictures.front().time <= clock) {
        output.picture = std::move(pictures.front());
        pictures.pop_front();
        hasRoom.notify_one();
    }
    output.sound = TakeSoundUntil(clock + soundLeadSeconds);
    return output;
}

std::vector<float> VideoStream::TakeSoundUntil(double time) {
    // Counts from the start of the video, in whole frames so that the channels stay paired: 0.5
    // seconds at 44100 Hz is 22050 frames, or 44100 samples. The clock never runs back, so `due`
    // is not below `samplesTaken`.
    const std::size_t due = static_cast<std::size_t>(time * sampleRate) * VideoDecoder::soundChannels;
    const auto end = samples.begin() + static_cast<std::ptrdiff_t>(std::min(due - samplesTaken, samples.size()));
    std::vector<float> taken(samples.begin(), end);
    samples.erase(samples.begin(), end);
    samplesTaken += taken.size();
    return taken;
}

bool VideoStream::HasEnded() const {
    const std::scoped_lock lock(mutex);
    return isIdle && error.empty() && clock >= decodedUntil;
}

std::string VideoStream::Error() const {
    const std::scoped_lock lock(mutex);
    return error;
}

bool VideoStream::IsIdle() const {
    const std::scoped_lock lock(mutex);
    return isIdle;
}

void VideoStream::Work(const std::stop_token& stop, const VideoDecoder::Request& request) {
    std::string failure;
    try {
        Decode(stop, request);
    } catch (const std::exception& exception) {
        failure = exception.what();
    }
    const std::scoped_lock lock(mutex);
    error = failure.empty() && decodedUntil <= 0 ? "It holds no pictures" : failure;
    // Set under the same lock as `error`, so that a failed video is never taken for one that has
    // ended.
    isIdle = true;
}

void VideoStream::Decode(const std::stop_token& stop, const VideoDecoder::Request& request) {
    const std::unique_ptr<VideoDecoder> decoder = OpenDecoder(request, stop);
    while (!stop.stop_requested()) {
        // Decoding may wait for the network, so it happens before the lock is taken.
        std::optional<VideoPicture> picture = decoder->NextPicture();
        const std::vector<float> sound = decoder->TakeSound();

        std::unique_lock lock(mutex);
        samples.insert(samples.end(), sound.begin(), sound.end());
        if (!picture)
            return;
        decodedUntil = std::max(decodedUntil, picture->time + picture->duration);
        pictures.push_back(std::move(*picture));
        hasRoom.wait(lock, stop, [this] { return pictures.size() < maxWaitingPictures; });
    }
}

}
