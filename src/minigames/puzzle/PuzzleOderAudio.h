#pragma once

#include "minigames/framework/SceneInstance.h"

namespace Brindlecove::Engine {
class AudioClip;
}

namespace Brindlecove {

/// The music and sounds of the picture-order puzzle.
class PuzzleOderAudio : public SceneInstance<PuzzleOderAudio> {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::AudioClip> music;
    Engine::Ref<Engine::AudioClip> clickPiece;
    Engine::Ref<Engine::AudioClip> switchPiece;
    Engine::Ref<Engine::AudioClip> victory;
};

}
