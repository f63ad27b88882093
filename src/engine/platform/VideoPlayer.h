#pragma once

#include "engine/core/Component.h"
#include "engine/core/System.h"

#include <memory>

namespace Brindlecove::Engine {

class AudioFeed;
class BitmapImage;
class VideoStream;

/// Plays a video from an http or https address, with its sound, on the unscaled clock. No call waits for the network.
/// A video that cannot be played leaves the display blank, with a warning in the log.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void Describe(Fields& fields) override;

    const std::string& Url() const { return url; }
    /// Another address stops the video.
    void SetUrl(std::string value);

    /// Starts fetching the video, so that `Play` has its first pictures at hand.
    void Prepare();
    void Play();
    /// Blanks the display and lets go of the video; the address stays.
    void Stop();
    /// From `Play` until the video is stopped, fails, or ends without looping. Its last picture then stays.
    bool IsPlaying() const { return sound != nullptr; }

    Ref<BitmapImage> display;
    bool loop = false;
    float volume = 1;

protected:
    void OnFrame() override;
    void OnDeactivated() override { Stop(); }
    void OnRemoved() override { Stop(); }

private:
    void Advance();
    void Fail(std::string_view reason);
    void ReleaseStream();

    std::string url;
    std::unique_ptr<VideoStream> stream;
    std::unique_ptr<AudioFeed> sound;
};

/// Keeps the streams of stopped videos until their threads have ended, so that no frame waits for one.
class VideoSystem : public System {
public:
    VideoSystem();
    ~VideoSystem() override;

    void Retire(std::unique_ptr<VideoStream> stream);
    void OnInput() override;

private:
    std::vector<std::unique_ptr<VideoStream>> retired;
};

}
