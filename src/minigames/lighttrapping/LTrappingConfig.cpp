/*
 * Lists the settings of a round as fields, after those of the base class, and checks that a maze
 * can be built and played from them.
 */
#include "minigames/lighttrapping/LTrappingConfig.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "minigames/lighttrapping/LTrappingAnimalController.h"
#include "minigames/lighttrapping/maze/LTrappingMazeRoom.h"

namespace Brindlecove {

using namespace Engine;

void LTrappingConfig::Describe(Fields& fields) {
    MinigameConfig::Describe(fields);
    fields("roomPrefab", roomPrefab);
    fields("mazeLenght", mazeLenght);
    fields("initialRoomsPosition", initialRoomsPosition);
    fields("distanceBetweenRooms", distanceBetweenRooms);
    fields("totalLights", totalLights);
    fields("timeRestoreLight", timeRestoreLight);
    fields("animals", animals);
}

void LTrappingConfig::Validate(Validator& validator) const {
    // The pointer is tested first, so an empty reference is reported and not followed.
    validator.Require(roomPrefab && roomPrefab->GetComponent<LTrappingMazeRoom>(), "needs a room template");
    // With x above 0, a product above 1 also forces y above 0: {-2, -1} multiplies to 2 but is
    // refused for its x, and {1, 1} is refused as a lone room.
    validator.Require(mazeLenght.x > 0 && RoomCount() > 1, "needs a room besides the exit");
    validator.Require(distanceBetweenRooms.x > 0 && distanceBetweenRooms.y > 0, "needs a distance between its rooms");
    validator.Require(totalLights > 0, "needs at least one light");
    validator.Require(!animals.empty(), "has no animals to rescue");
    for (const Ref<Template>& animal : animals)
        validator.Require(animal && animal->GetComponent<LTrappingAnimalController>(), "lists what is not an animal");
}

}
