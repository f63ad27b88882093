/*
 * Executes a named hint if it exists and is not already executed, and prepares the help system
 * with the alchemy configuration at the start.
 */
#include "minigames/alchemy/AlchemyHelpSystem.h"

#include "minigames/alchemy/AlchemyManager.h"
#include "minigames/help/MinigameHelpAction.h"

namespace Brindlecove {

using namespace Engine;

void AlchemyHelpSystem::Offer(std::string_view hintName) {
    if (const Ref<MinigameHelpAction> hint = Help().GetHelpAction(hintName); hint && !hint->executed)
        Help().ExecuteAction(hintName);
}

void AlchemyHelpSystem::OnBegin() {
    Prepare(*AlchemyManager::Instance()->config);
}

}
