#include "app/GameTypes.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "world/effects/FX.h"
#include "world/effects/FXManager.h"
#include "world/effects/FXSpawner.h"
#include "world/effects/FireLightSource.h"
#include "world/effects/Gib.h"
#include "world/effects/Rotator.h"

namespace Brindlecove {

void RegisterWorldTypes(Engine::TypeRegistry& types) {
    // In the order of the folders.
    types.Add<FireLightSource, FX, FXManager, FXSpawner, Gib, Rotator>();
    types.AddNameSet("effect", [] { return Engine::Content::NamesIn("Resources/fx"); });
}

}
