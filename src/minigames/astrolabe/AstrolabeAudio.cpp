/*
 * Gives each of the six clips a field name, in the order in which the class declares them; nothing
 * is loaded or played here.
 */
#include "minigames/astrolabe/AstrolabeAudio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace Brindlecove {

using namespace Engine;

void AstrolabeAudio::Describe(Fields& fields) {
    fields("musicMinigame", musicMinigame);
    fields("completeRound", completeRound);
    fields("starEnter", starEnter);
    fields("starExit", starExit);
    fields("rotateAstrolabe", rotateAstrolabe);
    fields("rotatePointer", rotatePointer);
}

}
