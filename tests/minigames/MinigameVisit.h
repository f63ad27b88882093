#pragma once

#include "engine/Engine.h"
#include "engine/content/Template.h"
#include "minigames/framework/MinigameDef.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/help/MinigameHelpAction.h"
#include "support/StartedGame.h"
#include "support/players/minigames/MinigamePlayer.h"

namespace Brindlecove::Testing {

/// The real game, just arrived in a minigame with one of its shipped configurations.
class MinigameVisit : public StartedGame {
public:
    explicit MinigameVisit(const std::string& name, const std::string& config = "QuestConfig")
        : StartedGame({.region = "Yard"}) {
        using namespace Engine;
        MinigameManager::Instance()->Enter(Content::Load<MinigameDef>("Assets/Minigames/" + name),
                                           Content::Load<Template>("Templates/Minigames/" + name + "/" + config));
        if (!RunUntil(MinigamePlayer::IsMinigameRunning))
            throw std::runtime_error("the minigame " + name + " did not start");
    }

    /// The names of the hints that have a hand on the screen.
    static std::set<std::string> ShownHints() {
        std::set<std::string> names;
        for (const Engine::Ref<MinigameHelpAction>& action : Engine::FindComponents<MinigameHelpAction>()) {
            if (action->hand)
                names.insert(action->actionName);
        }
        return names;
    }

    const Seat seat{*this, hands, Device::Keyboard};
};

}
