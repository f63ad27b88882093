/*
 * Turns the stored JSON into objects on the first `Root` call and hands out that same tree
 * afterwards.
 */
#include "engine/content/Template.h"

#include "engine/content/ObjectReader.h"

namespace Brindlecove::Engine {

SceneObject& Template::Root() {
    if (!root) {
        building = true;
        root = ReadObjectTree(*this, std::exchange(source, {}));
        building = false;
    }
    return *root;
}

}
