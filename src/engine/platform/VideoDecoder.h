#pragma once

#include "engine/render/Bitmap.h"

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

// The contract between the engine and the video module (platform/video-module/). The module alone links the video
// libraries, which are too heavy to load at every start.

namespace Brindlecove::Engine {

struct VideoPicture {
    /// Seconds from the start of the video.
    double time = 0;
    double duration = 0;
    Bitmap bitmap;
};

/// Reads one video from the web. Its calls wait for the network, and throw their failures as `std::runtime_error`.
class VideoDecoder {
public:
    static constexpr int soundChannels = 2;

    struct Request {
        std::string address;
        int sampleRate = 0;
        std::chrono::milliseconds timeout{};
        /// The address is on this machine, and is reached without any proxy that the environment names.
        bool isOnLoopback = false;
    };

    virtual ~VideoDecoder() = default;

    /// None at the end of the video.
    virtual std::optional<VideoPicture> NextPicture() = 0;
    /// The interleaved samples decoded since the last call. They run somewhat ahead of the pictures.
    virtual std::vector<float> TakeSound() = 0;
};

/// The module's only export. A request to `stop` makes this call and the decoder's calls fail instead of waiting.
extern "C" [[gnu::visibility("default")]] void BrindlecoveOpenVideo(const VideoDecoder::Request& request,
                                                                    const std::stop_token& stop,
                                                                    std::unique_ptr<VideoDecoder>& decoder);

}
