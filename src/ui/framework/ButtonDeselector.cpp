/*
 * Registers the selection event under the name that authored data uses.
 */
#include "ui/framework/ButtonDeselector.h"

#include "engine/Engine.h"

namespace Brindlecove::UI {

using namespace Engine;

void ButtonDeselector::Describe(Fields& fields) {
    fields("OnSelected", OnSelected);
}

}
