/*
 * Resolves a pointer to member against the scene's instance, so a caller can name a clip without
 * holding the object, which must exist by then.
 */
#include "minigames/puzzle/PuzzleOderAudio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "minigames/framework/SceneSound.h"

namespace Brindlecove {

using namespace Engine;

void PuzzleOderAudio::Play(Clip PuzzleOderAudio::*sound) {
    PlaySceneSound((*Instance()).*sound);
}

void PuzzleOderAudio::Describe(Fields& fields) {
    fields("music", music);
    fields("clickPiece", clickPiece);
    fields("switchPiece", switchPiece);
    fields("victory", victory);
}

}
