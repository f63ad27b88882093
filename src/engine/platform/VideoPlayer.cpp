/*
 * Feeds a video from its background stream to the display and an audio feed, one step per frame. A
 * `stream` without `sound` is prepared but its clock stands still; with both, the video plays. A
 * bad address and an error from the stream both end in `Fail`, which stops the player. Released
 * streams go to the video system, which destroys them once their threads are idle.
 */
#include "engine/platform/VideoPlayer.h"

#include "engine/audio/AudioFeed.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/VideoStream.h"
#include "engine/platform/WebAddress.h"
#include "engine/platform/WebClient.h"
#include "engine/ui/BitmapImage.h"

namespace Brindlecove::Engine {

namespace {

// Given to both the decoder and the audio feed, which must agree on it.
constexpr int sampleRate = 44100;

}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& fields) {
    fields("url", url);
    fields("display", display);
    fields("loop", loop);
    fields("volume", volume);
}

void VideoPlayer::SetUrl(std::string value) {
    if (value == url)
        return;
    Stop();
    url = std::move(value);
}

void VideoPlayer::Prepare() {
    if (!IsWebAddress(url))
        Fail("Its address is not an http or https address");
    else if (!stream)
        stream = std::make_unique<VideoStream>(
            VideoDecoder::Request{url, sampleRate, GetSystem<WebClient>().timeout, IsLoopbackWebAddress(url)});
}

void VideoPlayer::Play() {
    Prepare();
    if (stream && !sound)
        sound = std::make_unique<AudioFeed>(sampleRate);
}

void VideoPlayer::Stop() {
    ReleaseStream();
    sound.reset();
    if (display)
        display->SetBitmap({});
}

void VideoPlayer::OnFrame() {
    if (!stream)
        return;
    // Checked even before `Play`, so a failed preparation is reported too.
    if (const std::string error = stream->Error(); !error.empty())
        Fail(error);
    else if (IsPlaying())
        Advance();
}

void VideoPlayer::Advance() {
    VideoStream::Output output = stream->Advance(Time::UnscaledDelta());
    if (output.picture && display)
        display->SetBitmap(std::move(output.picture->bitmap));
    sound->SetVolume(volume);
    sound->Push(output.sound);

    // Asked only after the last picture and sound have been handed on. When looping, `sound`
    // survives the change of stream, so `IsPlaying` stays true.
    if (!stream->HasEnded())
        return;
    ReleaseStream();
    if (loop)
        Prepare();
    else
        sound.reset();
}

void VideoPlayer::Fail(std::string_view reason) {
    Log::Warning("Cannot play the video: {}", reason);
    Stop();
}

void VideoPlayer::ReleaseStream() {
    if (stream)
        GetSystem<VideoSystem>().Retire(std::move(stream));
}

VideoSystem::VideoSystem() = default;
VideoSystem::~VideoSystem() = default;

void VideoSystem::Retire(std::unique_ptr<VideoStream> stream) {
    stream->RequestStop();
    retired.push_back(std::move(stream));
}

void VideoSystem::OnInput() {
    // Destroying a stream joins its thread, so one that is still busy is kept for a later frame.
    std::erase_if(retired, [](const auto& stream) { return stream->IsIdle(); });
}

}
