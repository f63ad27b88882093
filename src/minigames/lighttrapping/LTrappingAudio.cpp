#include "minigames/lighttrapping/LTrappingAudio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManager.h"

namespace Brindlecove {

using namespace Engine;

void LTrappingAudio::Describe(Fields& fields) {
    fields("music", music);
    fields("noPowerLights", noPowerLights);
    fields("useLight", useLight);
    fields("saveAnimal", saveAnimal);
}

void LTrappingAudio::Play(const Ref<AudioClip>& clip) {
    if (clip)
        AudioManager::Instance()->Play(clip->Name(), volume);
}

}
