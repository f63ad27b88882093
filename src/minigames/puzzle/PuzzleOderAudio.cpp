#include "minigames/puzzle/PuzzleOderAudio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace Brindlecove {

using namespace Engine;

void PuzzleOderAudio::Describe(Fields& fields) {
    fields("music", music);
    fields("clickPiece", clickPiece);
    fields("switchPiece", switchPiece);
    fields("victory", victory);
}

}
