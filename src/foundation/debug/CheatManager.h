#pragma once

#include "foundation/managers/Manager.h"

namespace Brindlecove {

class DialogueEventNode;
class PlayerDataPreset;

/// The keyboard shortcuts of a development build. Any other build answers none of them.
///
///     T           move the player to the mouse        K + 4    go to the objective
///     Caps Lock   turbo, while held                   K + 5    skip to the last line of a dialogue
///     L + 1       apply `maxFrameRate`                K + 6    delete the preference "playerData" (no save slot)
///     L + 2       apply `physicsSteps`                K + 7    exit every active quest node
///     L + 3       log both rates                      K + 8    defeat the boss
///     K + 1, 2    hurt the player, heal the player    K + 9    remove the enemies
class CheatManager : public Manager<CheatManager> {
public:
    /// Where a chain of lines ends, offers choices or would begin to repeat.
    static Engine::Ref<DialogueEventNode> GetLastDialogue(Engine::Ref<DialogueEventNode> node);

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void ApplyMaxFrameRate() const;
    void ApplyMaxPhysicsSteps() const;
    void LogCurrentFrameUpdate() const;

    // Nothing reads these two.
    bool doOverridePlayerData = false;
    Engine::Ref<PlayerDataPreset> overridePlayerData;
    /// Applies both rates at start-up.
    bool forceOnStartup = false;
    /// -1 for the default.
    int maxFrameRate = -1;
    /// Fixed steps a second.
    int physicsSteps = 50;
    /// The time scale of turbo.
    float turboRate = 4;
    bool turboEnabled = false;

protected:
    Engine::Routine Initialize() override;
    void OnFrame() override;

private:
    void CheckRateKeys() const;
    void CheckTurboKey();

    bool _platformAllowCheats = false;
};

}
