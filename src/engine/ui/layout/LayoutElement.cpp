/*
 * Binds the settings that layout groups and size fitters read to their names in content.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/content/Fields.h"

namespace Brindlecove::Engine {

void LayoutElement::Describe(Fields& fields) {
    fields("ignoreLayout", ignoreLayout);
    fields("minSize", minSize);
    fields("preferredSize", preferredSize);
    fields("flexible", flexible);
}

}
