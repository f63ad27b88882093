/*
 * Ties an upgrade's stat and percentage to their names in Fields.
 */
#include "foundation/definitions/StatUpgrade.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void StatUpgrade::Describe(Fields& fields) {
    fields("attribute", attribute);
    fields("percent", percent);
}

}
