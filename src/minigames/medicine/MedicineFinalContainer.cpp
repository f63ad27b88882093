/*
 * Closes the game with a one-second flight that grows and moves the bottle together, then plays
 * the particles and starts the manager's closing routine.
 */
#include "minigames/medicine/MedicineFinalContainer.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/medicine/MedicineGameManager.h"

namespace Brindlecove {

using namespace Engine;

void MedicineFinalContainer::Describe(Fields& fields) {
    fields("endPosition", endPosition);
    fields("finalParticle", finalParticle);
}

void MedicineFinalContainer::Validate(Validator& validator) const {
    validator.Require(endPosition && finalParticle, "the container needs its endPosition and finalParticle");
}

void MedicineFinalContainer::EndGame() {
    constexpr float shownScale = 2;
    constexpr float duration = 1;
    // Nothing in the flight or the closing routine releases this lock, so the items stay still
    // until the ending. The move's callback also marks the end of the scaling, as both last
    // equally long.
    MedicineGameManager::Lock();
    Tweens::Scale(Owner(), shownScale, duration);
    Tweens::Move(Owner(), endPosition->Position(), duration).OnComplete([this] {
        finalParticle->Play();
        MedicineGameManager& manager = *MedicineGameManager::Instance();
        manager.StartRoutine(manager.EndGame());
    });
}

}
