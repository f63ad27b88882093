/*
 * Decodes a video from the network with FFmpeg, one picture per call, and gathers its sound on the
 * way. Opening builds a format reader and up to two decoders, and fails if there is no picture
 * stream. Each request for a picture reads the file ahead: picture packets are queued, while sound
 * packets are decoded at once into a buffer that the caller empties. So sound only arrives while
 * pictures are being asked for. FFmpeg's error codes become exceptions, and a stop request
 * interrupts blocking reads, which then fail in the same way.
 */
#include "engine/platform/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>
#include <utility>

namespace Brindlecove::Engine {

namespace {

/// Larger videos are scaled down, to bound the cost of showing a picture.
constexpr int maxPictureSide = 1280;
// 16777216 pixels: a 4096 x 2160 picture decodes, while 7680 x 4320 is refused by the decoder.
constexpr std::int64_t maxSourcePixels = std::int64_t{4096} * 4096;
/// A file may store a stretch of pictures before the sound that goes with them; this many are read ahead.
constexpr std::size_t picturesReadAhead = 60;
constexpr std::size_t maxPendingSoundSeconds = 30;
constexpr double usualPictureSeconds = 1.0 / 30;
constexpr int rowAlignment = 16;

// Each overload takes its pointer by value, because several of these functions want the address of
// a pointer to clear, and here they clear only the local copy.
struct Release {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

// Passes zero and positive results through, since some calls return an index or a count. The
// exception copies the text, so the local buffer may go.
int Require(int result) {
    if (result >= 0)
        return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    throw std::runtime_error(av_make_error_string(text.data(), text.size(), result));
}

Owned<AVFormatContext> OpenFormat(const VideoDecoder::Request& request, std::stop_token& stop) {
    AVDictionary* options = nullptr;
    // Any other scheme, `file:` for example, fails to open.
    av_dict_set(&options, "protocol_whitelist", "http,https,tcp,tls", 0);
    // Self-contained formats only: a playlist format could name further addresses or files.
    av_dict_set(&options, "format_whitelist", "mov,matroska,ogg,mpegts,avi", 0);
    av_dict_set(&options, "tls_verify", "1", 0);
    // A proxy would fetch this machine's video from its own machine, or not at all; an empty one is none.
    if (request.isOnLoopback)
        av_dict_set(&options, "http_proxy", "", 0);
    // A prepared video may wait for many minutes, during which its server hangs up.
    av_dict_set(&options, "reconnect", "1", 0);
    av_dict_set(&options, "reconnect_delay_max", "1", 0);
    // FFmpeg counts these timeouts in microseconds: 5 seconds become 5000000. The reconnect delay
    // above is in whole seconds.
    av_dict_set_int(&options, "rw_timeout", std::chrono::microseconds(request.timeout).count(), 0);
    av_dict_set_int(&options, "timeout", std::chrono::microseconds(request.timeout).count(), 0);

    AVFormatContext* format = avformat_alloc_context();
    // FFmpeg polls this during blocking calls, later reads included, and keeps the address of
    // `stop`. The token must therefore outlive the format and stay where it is.
    format->interrupt_callback = {
        [](void* token) -> int { return static_cast<std::stop_token*>(token)->stop_requested(); }, &stop};
    // On failure this frees the context itself, so an owner takes it only after `Require` has
    // passed. An owner made earlier would free it twice.
    const int result = avformat_open_input(&format, request.address.c_str(), nullptr, &options);
    // The call leaves the options that it did not use in the dictionary, which is freed before
    // `Require` can throw.
    av_dict_free(&options);
    Require(result);
    return Owned<AVFormatContext>(format);
}

/// A stream of the file with its decoder.
struct Track {
    // Belongs to the format, which must outlive the track.
    const AVStream* stream = nullptr;
    Owned<AVCodecContext> codec;

    bool Holds(const AVPacket& packet) const { return stream && stream->index == packet.stream_index; }
};

/// An empty track when the file has no stream of that type that can be decoded.
Track OpenTrack(AVFormatContext& format, AVMediaType type) {
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(&format, type, -1, -1, &codec, 0);
    if (index < 0)
        return {};
    Track track{format.streams[index], Owned<AVCodecContext>(avcodec_alloc_context3(codec))};
    Require(avcodec_parameters_to_context(track.codec.get(), track.stream->codecpar));
    // These are set before `avcodec_open2`, so that they hold from the first packet on.
    track.codec->max_pixels = maxSourcePixels;
    track.codec->pkt_timebase = track.stream->time_base;
    Require(avcodec_open2(track.codec.get(), codec, nullptr));
    return track;
}

class LibavDecoder : public VideoDecoder {
public:
    // `OpenFormat` gets the member `stop`, not the parameter, which is gone once the constructor
    // returns.
    LibavDecoder(const Request& request, std::stop_token stopToken)
        : stop(std::move(stopToken)), sampleRate(request.sampleRate), format(OpenFormat(request, stop)) {
        // Some formats describe their streams only in their packets. Those read here are kept and
        // returned by `av_read_frame` later, so no picture is lost.
        Require(avformat_find_stream_info(format.get(), nullptr));
        pictures = OpenTrack(*format, AVMEDIA_TYPE_VIDEO);
        sound = OpenTrack(*format, AVMEDIA_TYPE_AUDIO);
        if (!pictures.stream)
            throw std::runtime_error("It holds no pictures");
    }

    std::optional<VideoPicture> NextPicture() override {
        while (true) {
            const int result = avcodec_receive_frame(pictures.codec.get(), decoded.get());
            if (result == AVERROR_EOF)
                return std::nullopt;
            // `EAGAIN` only means that the decoder wants another packet; it may take several
            // before the first picture comes out.
            if (result != AVERROR(EAGAIN)) {
                Require(result);
                return ConvertPicture(*decoded);
            }
            ReadAhead();
            Owned<AVPacket> packet; // None tells the decoder that the file has ended.
            if (!picturePackets.empty()) {
                packet = std::move(picturePackets.front());
                picturePackets.pop_front();
            }
            // The decoder has just reported that it is out of input, so it accepts a packet here.
            // After the empty one it gives its remaining pictures and then `AVERROR_EOF`, so none
            // is sent twice.
            Require(avcodec_send_packet(pictures.codec.get(), packet.get()));
        }
    }

    std::vector<float> TakeSound() override { return std::exchange(samples, {}); }

private:
    void ReadAhead() {
        // Stops at a full queue or the end of the file. Packets of other streams are freed unused.
        while (!fileHasEnded && picturePackets.size() < picturesReadAhead) {
            Owned<AVPacket> packet(av_packet_alloc());
            const int result = av_read_frame(format.get(), packet.get());
            fileHasEnded = result == AVERROR_EOF;
            if (fileHasEnded)
                return;
            Require(result);
            if (pictures.Holds(*packet))
                picturePackets.push_back(std::move(packet));
            else if (sound.Holds(*packet))
                DecodeSound(*packet);
        }
    }

    void DecodeSound(const AVPacket& packet) {
        // Drops sound while too much is waiting. At 48000 Hz with two channels, the limit is
        // 2880000 floats. It is checked before decoding, so one packet may overshoot it.
        if (samples.size() > maxPendingSoundSeconds * soundChannels * static_cast<std::size_t>(sampleRate))
            return;
        Require(avcodec_send_packet(sound.codec.get(), &packet));
        while (avcodec_receive_frame(sound.codec.get(), decoded.get()) >= 0) {
            // Some files give only a number of channels, and the resampler needs to know which is
            // which.
            if (decoded->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
                av_channel_layout_default(&decoded->ch_layout, decoded->ch_layout.nb_channels);
            const Owned<AVFrame> converted(av_frame_alloc());
            converted->format = AV_SAMPLE_FMT_FLT;
            converted->sample_rate = sampleRate;
            av_channel_layout_default(&converted->ch_layout, soundChannels);
            // The first call sets up the resampler from the two frames and allocates the output,
            // whose interleaved samples all lie in `data[0]`.
            Require(swr_convert_frame(resampler.get(), converted.get(), decoded.get()));
            const auto* first = reinterpret_cast<const float*>(converted->data[0]);
            samples.insert(samples.end(), first, first + std::ptrdiff_t{converted->nb_samples} * soundChannels);
        }
    }

    VideoPicture ConvertPicture(const AVFrame& frame) {
        VideoPicture picture;
        const double tick = av_q2d(pictures.stream->time_base);
        picture.duration =
            frame.pkt_duration > 0 ? static_cast<double>(frame.pkt_duration) * tick : usualPictureSeconds;
        picture.time = endOfLastPicture;
        // With a tick of 1/90000 s, timestamp 93000 and a start of 1 s give about 0.033 s. A
        // picture without a timestamp follows straight on from the last.
        if (frame.best_effort_timestamp != AV_NOPTS_VALUE)
            picture.time = static_cast<double>(frame.best_effort_timestamp) * tick - StartTime();
        endOfLastPicture = picture.time + picture.duration;
        picture.bitmap = ToBitmap(frame);
        return picture;
    }

    Bitmap ToBitmap(const AVFrame& frame) {
        Bitmap bitmap;
        const double scale = std::min(1.0, double{maxPictureSide} / std::max(frame.width, frame.height));
        // The scaler writes whole vectors, so each row is a whole number of them.
        bitmap.width = FFALIGN(std::max(1, static_cast<int>(frame.width * scale)), rowAlignment);
        // Follows the aligned width to keep the proportions: 500 x 300 becomes 512 x 307. A tall
        // picture can overshoot, as 100 x 1280 gives 112 x 1433, and is cut to 1280.
        bitmap.height = std::clamp(frame.height * bitmap.width / frame.width, 1, maxPictureSide);
        bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));

        // Reuses the scaler while sizes and format stay the same, and otherwise frees it and makes
        // another, hence `release`.
        scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                          static_cast<AVPixelFormat>(frame.format), bitmap.width, bitmap.height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler)
            throw std::runtime_error("Its pictures cannot be converted");
        const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(bitmap.pixels.data())};
        const std::array<int, 4> strides{bitmap.width * static_cast<int>(sizeof(Pixel))};
        Require(sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data()));
        return bitmap;
    }

    double StartTime() const {
        return format->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(format->start_time) / AV_TIME_BASE;
    }

    // Declared before `format`, which is opened with its address and is destroyed first.
    std::stop_token stop;
    int sampleRate;
    Owned<AVFormatContext> format;
    Track pictures;
    Track sound;
    // Shared by both decoders: sound overwrites it only when the picture decoder had nothing to
    // give.
    Owned<AVFrame> decoded{av_frame_alloc()};
    Owned<SwsContext> scaler;
    Owned<SwrContext> resampler{swr_alloc()};
    std::deque<Owned<AVPacket>> picturePackets;
    std::vector<float> samples;
    double endOfLastPicture = 0;
    bool fileHasEnded = false;
};

}

void BrindlecoveOpenVideo(const VideoDecoder::Request& request, const std::stop_token& stop,
                          std::unique_ptr<VideoDecoder>& decoder) {
    // Applies to the whole process, not just this decoder.
    av_log_set_level(AV_LOG_QUIET);
    decoder = std::make_unique<LibavDecoder>(request, stop);
}

}
