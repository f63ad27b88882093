#pragma once

#include "minigames/framework/SceneInstance.h"

namespace Brindlecove::Engine {
class AudioClip;
}

namespace Brindlecove {

/// The sounds of the medicine minigame.
class MedicineAudio : public SceneInstance<MedicineAudio> {
public:
    using Clip = Engine::Ref<Engine::AudioClip>;

    /// Plays one of the scene's effects: `MedicineAudio::Play(&MedicineAudio::putOnTable)`.
    static void Play(Clip MedicineAudio::*effect);

    void Describe(Engine::Fields& fields) override;

    Clip music;
    Clip clickIngredient;
    Clip putOnTable;
    Clip correctCombination;
    Clip wrongCombination;
};

}
