#include "minigames/puzzle/PuzzleOrderConfig.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"

namespace Brindlecove {

using namespace Engine;

void PuzzleOrderConfig::Describe(Fields& fields) {
    fields("pieces", pieces);
    MinigameConfig::Describe(fields);
}

void PuzzleOrderConfig::Validate(Validator& validator) const {
    validator.Require(pieces.size() >= 2, "a puzzle needs at least two pieces");
    validator.Require(!Contains(pieces, Ref<Sprite>()), "every piece needs a picture");
}

}
