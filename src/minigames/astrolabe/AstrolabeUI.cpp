/*
 * Rewrites the text in every frame from the manager's count, so a game of five rounds goes from
 * "Round: 0/5" to "Round: 5/5".
 */
#include "minigames/astrolabe/AstrolabeUI.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "minigames/astrolabe/AstrolabeGameManager.h"

namespace Brindlecove {

using namespace Engine;

void AstrolabeUI::Describe(Fields& fields) {
    fields("roundText", roundText);
}

void AstrolabeUI::OnFrame() {
    const AstrolabeGameManager& game = *AstrolabeGameManager::Instance();
    roundText->SetText(fmt::format("Round: {}/{}", game.amountRoundsCompleted, game.config->totalRounds));
}

}
