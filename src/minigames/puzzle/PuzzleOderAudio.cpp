#include "minigames/puzzle/PuzzleOderAudio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManager.h"

namespace Brindlecove {

using namespace Engine;

void PuzzleOderAudio::Play(Clip PuzzleOderAudio::*sound) {
    if (const Clip& clip = (*Instance()).*sound)
        AudioManager::Instance()->Play(clip->Name());
}

void PuzzleOderAudio::Describe(Fields& fields) {
    fields("music", music);
    fields("clickPiece", clickPiece);
    fields("switchPiece", switchPiece);
    fields("victory", victory);
}

}
