#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// The base of every minigame's configuration, which sits on a template that a quest or a sandbox prop names.
class MinigameConfig : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Idle seconds before a hint is shown.
    float timeHelpSystem = 15;
    /// Played from a sandbox prop, so it may be left at any time.
    bool isSandbox = false;
};

/// General settings of a round, for minigames that keep score or time.
struct MinigameParameters {
    void Describe(Engine::Fields& fields);

    int targetScore = 100;
    int durationInSeconds = 120;
    std::string themeId;
};

}
