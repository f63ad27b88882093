/*
 * Rewrites the rescue label on every frame from the manager's counts, so it needs no signal when
 * an animal is saved; two of five reads "Animals Rescued: 2/5".
 */
#include "minigames/lighttrapping/LTrappingUiControll.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "minigames/lighttrapping/LTrappingManager.h"

namespace Brindlecove {

using namespace Engine;

void LTrappingUiControll::Describe(Fields& fields) {
    fields("totalAnimals", totalAnimals);
}

void LTrappingUiControll::OnFrame() {
    const LTrappingManager& manager = *LTrappingManager::Instance();
    totalAnimals->SetText(fmt::format("Animals Rescued: {}/{}", manager.totalAnimalsSaved, manager.AnimalsToSave()));
}

}
