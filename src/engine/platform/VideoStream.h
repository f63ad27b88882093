#pragma once

#include "engine/platform/VideoDecoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Brindlecove::Engine {

/// Fetches and decodes a video on a thread of its own, a few pictures ahead of what has been shown. Only its
/// destructor can wait for that thread: `RequestStop` first, and destroy it once it `IsIdle`.
class VideoStream {
public:
    /// What has fallen due in a step of the video's clock.
    struct Output {
        std::optional<VideoPicture> picture;
        std::vector<float> sound;
    };

    explicit VideoStream(const VideoDecoder::Request& request);

    /// Moves the video's clock on, but never past what has arrived, so that a slow network pauses the video.
    Output Advance(double seconds);

    /// Everything has been shown. A video that fails never ends.
    bool HasEnded() const;
    /// Empty unless the video has failed.
    std::string Error() const;

    void RequestStop() { worker.request_stop(); }
    bool IsIdle() const;

private:
    void Work(const std::stop_token& stop, const VideoDecoder::Request& request);
    void Decode(const std::stop_token& stop, const VideoDecoder::Request& request);
    std::vector<float> TakeSoundUntil(double time);

    int sampleRate;
    double clock = 0;
    std::size_t samplesTaken = 0;

    mutable std::mutex mutex;
    std::condition_variable_any hasRoom;
    std::deque<VideoPicture> pictures;
    std::deque<float> samples;
    double decodedUntil = 0;
    std::string error;
    bool isIdle = false;

    std::jthread worker; // Last, so that it ends before the members that it uses.
};

}
