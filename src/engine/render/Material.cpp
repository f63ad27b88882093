/*
 * Hands each setting of a material to a `Fields` under its name.
 */
#include "engine/render/Material.h"

#include "engine/content/Fields.h"

namespace Brindlecove::Engine {

void Material::Describe(Fields& fields) {
    fields("color", color);
    fields("blend", blend);
    fields("sortingOffset", sortingOffset);
}

}
