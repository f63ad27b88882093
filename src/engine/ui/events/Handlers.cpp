/*
 * Gives content access to a pointer notice's `position` by name.
 */
#include "engine/ui/events/Handlers.h"

#include "engine/content/Fields.h"

namespace Brindlecove::Engine {

void PointerEventData::Describe(Fields& fields) {
    fields("position", position);
}

}
