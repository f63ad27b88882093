#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "services/achievements/AchievementDef.h"
#include "services/achievements/AchievementManager.h"
#include "services/achievements/AchievementVariable.h"
#include "services/clients/GameClientInitializer.h"

namespace Brindlecove {

void RegisterServiceTypes(Engine::TypeRegistry& types) {
    // In the order of the folders.
    types.Add<Achievements::AchievementDef, Achievements::AchievementManager, Achievements::AchievementVariable>();
    types.Add<GameClients::GameClientInitializer>();
}

}
