/*
 * Binds a look option's fields to their names in data and builds its label from shape and color.
 */
#include "foundation/definitions/CharacterMapDef.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void CharacterMapDef::Describe(Fields& fields) {
    fields("slot", slot);
    fields("shape", shape);
    fields("color", color);
    fields("tint", tint);
    fields("categoriesToHide", categoriesToHide);
    fields("categoriesToSet", categoriesToSet);
}

std::string CharacterMapDef::GetLabel() const {
    // "Bob" and "Red" give "Bob_Red"; "Bob" alone gives "Bob".
    return shape + (shape.empty() || color.empty() ? "" : "_") + color;
}

}
