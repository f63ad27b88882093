/*
 * Lists the clips of light trapping as named fields; how they are played is settled in the header.
 */
#include "minigames/lighttrapping/LTrappingAudio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace Brindlecove {

using namespace Engine;

void LTrappingAudio::Describe(Fields& fields) {
    fields("music", music);
    fields("noPowerLights", noPowerLights);
    fields("useLight", useLight);
    fields("saveAnimal", saveAnimal);
}

}
