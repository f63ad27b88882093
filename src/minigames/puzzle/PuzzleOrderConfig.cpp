#include "minigames/puzzle/PuzzleOrderConfig.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"
#include "minigames/framework/AuthoredScenes.h"
#include "minigames/puzzle/PuzzleOrderManager.h"

namespace Brindlecove {

using namespace Engine;

void PuzzleOrderConfig::Describe(Fields& fields) {
    fields("pieces", pieces);
    MinigameConfig::Describe(fields);
}

void PuzzleOrderConfig::Validate(Validator& validator) const {
    validator.Require(pieces.size() >= 2, "a puzzle needs at least two pieces");
    validator.Require(!Contains(pieces, Ref<Sprite>()), "every piece needs a picture");
    // The scene lays out one piece for each of its slots, and a slot without a picture would stop the game.
    for (const Ref<PuzzleOrderManager>& manager : AuthoredInMinigameScenes<PuzzleOrderManager>()) {
        validator.Require(manager->piecesParent && Count(pieces) == manager->piecesParent->ChildCount(),
                          "the picture needs a piece for each slot of the scene");
    }
}

}
