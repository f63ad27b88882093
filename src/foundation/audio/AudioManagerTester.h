#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

class AudioManager;

/// For development scenes: the space key plays two clips under two tags, and tries the first a second time.
class AudioManagerTester : public Engine::Component {
protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    Engine::Ref<AudioManager> audioManager;
};

/// For development scenes: counts the ends of the tester's second sound.
class AudioManagerListener : public Engine::Component {
public:
    int points = 0;

protected:
    void OnBegin() override;

private:
    void OnAudioEnded(const std::string& tag);
};

}
