/*
 * Plays a scene sound chosen by a pointer to member, so that callers name a clip without holding
 * the scene's instance, and binds the clips to their content keys.
 */
#include "minigames/medicine/MedicineAudio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "minigames/framework/SceneSound.h"

namespace Brindlecove {

using namespace Engine;

void MedicineAudio::Play(Clip MedicineAudio::*effect) {
    constexpr float volume = 0.5f;
    PlaySceneSound((*Instance()).*effect, volume);
}

void MedicineAudio::Describe(Fields& fields) {
    fields("music", music);
    fields("clickIngredient", clickIngredient);
    fields("putOnTable", putOnTable);
    fields("correctCombination", correctCombination);
    fields("wrongCombination", wrongCombination);
}

}
