/*
 * Counts an animal as saved when its collider, tagged "Player", enters the area, and then sends it
 * off through Exited.
 */
#include "minigames/lighttrapping/LTrappingExitMaze.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "minigames/lighttrapping/LTrappingAnimalController.h"
#include "minigames/lighttrapping/LTrappingManager.h"

namespace Brindlecove {

using namespace Engine;

void LTrappingExitMaze::OnAreaEntered(Collider2D& other) {
    const Ref<LTrappingAnimalController> animal = other.GetComponent<LTrappingAnimalController>();
    if (other.Owner().Tag() != "Player" || !animal)
        return;
    // The old flag is what gets tested, so entering twice counts once.
    if (!std::exchange(animal->saved, true))
        ++LTrappingManager::Instance()->totalAnimalsSaved;
    animal->Exited();
}

}
