#pragma once

#include "minigames/framework/SceneInstance.h"

namespace Brindlecove::Engine {
class AudioClip;
}

namespace Brindlecove {

/// The music and sounds of the picture-order puzzle.
class PuzzleOderAudio : public SceneInstance<PuzzleOderAudio> {
public:
    using Clip = Engine::Ref<Engine::AudioClip>;

    /// Plays one of the scene's sounds by its name, if it has been given one:
    /// `PuzzleOderAudio::Play(&PuzzleOderAudio::victory)`.
    static void Play(Clip PuzzleOderAudio::*sound);

    void Describe(Engine::Fields& fields) override;

    Clip music;
    Clip clickPiece;
    Clip switchPiece;
    Clip victory;
};

}
