#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Brindlecove {

void RegisterWorldTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // In the order of the folders.
}

}
