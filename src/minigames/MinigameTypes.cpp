#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "minigames/framework/MinigameDef.h"
#include "minigames/framework/MinigameEndingController.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/help/HintGraphics.h"
#include "minigames/help/MinigameHelpAction.h"
#include "minigames/help/MinigameHelpManager.h"

namespace Brindlecove {

void RegisterMinigameTypes(Engine::TypeRegistry& types) {
    // In the order of the folders.
    types.Add<MinigameDef, MinigameEndingController, MinigameManager>();
    types.Add<MinigameHelpAction, MinigameHelpHand, MinigameHelpJoystick, MinigameHelpManager, MiniganeHelpHand>();
}

}
