/*
 * Exercises the audio manager by hand: one component loads the clips and starts sounds on a key
 * press, while the other hears sounds end through `OnAudioEnded` and scores those that carry
 * `countedTag`, which both share.
 */
#include "foundation/audio/AudioManagerTester.h"

#include "engine/input/Input.h"
#include "foundation/audio/AudioManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr std::string_view countedTag = "umatag";

}

void AudioManagerTester::OnBegin() {
    audioManager = AudioManager::Instance();
    audioManager->PreloadAll();
}

void AudioManagerTester::OnFrame() {
    if (!Input::WasKeyPressed(Key::Space))
        return;
    audioManager->Play("flashlight", "sfx");
    audioManager->Play("chewing", countedTag);
    audioManager->Play("flashlight");
}

void AudioManagerListener::OnBegin() {
    AudioManager::Instance()->OnAudioEnded.Add(this, &AudioManagerListener::OnAudioEnded);
}

void AudioManagerListener::OnAudioEnded(const std::string& tag) {
    if (tag == countedTag)
        ++points;
}

}
