#pragma once

#include "minigames/framework/SceneInstance.h"

namespace Brindlecove::Engine {
class AudioClip;
}

namespace Brindlecove {

/// The music and sounds of the astrolabe. A clip that is not set is skipped.
class AstrolabeAudio : public SceneInstance<AstrolabeAudio> {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::AudioClip> musicMinigame;
    Engine::Ref<Engine::AudioClip> completeRound;
    Engine::Ref<Engine::AudioClip> starEnter;
    Engine::Ref<Engine::AudioClip> starExit;
    /// The disk turning.
    Engine::Ref<Engine::AudioClip> rotateAstrolabe;
    Engine::Ref<Engine::AudioClip> rotatePointer;
};

}
