#include "minigames/medicine/MedicineAudio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManager.h"

namespace Brindlecove {

using namespace Engine;

void MedicineAudio::Play(Clip MedicineAudio::*effect) {
    constexpr float volume = 0.5f;
    if (const Clip& clip = (*Instance()).*effect)
        AudioManager::Instance()->Play(clip->Name(), volume);
}

void MedicineAudio::Describe(Fields& fields) {
    fields("music", music);
    fields("clickIngredient", clickIngredient);
    fields("putOnTable", putOnTable);
    fields("correctCombination", correctCombination);
    fields("wrongCombination", wrongCombination);
}

}
