#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Brindlecove {

class Tween2D;

/// A page of a comic. Its children are the panels, which fade in one after another, each with an optional sound.
/// Whatever lies inside a panel, such as its caption, fades with it.
class CutsceneUnit : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Ends shortly after the last panel has had its time.
    Engine::Routine RunCutscene();

    std::vector<Engine::Ref<Tween2D>> revealTweens;
    /// A clip's name for each panel, or empty. "{playerVoice}" stands for the name of the player's voice.
    std::vector<std::string> revealAudios;
    /// Seconds from one panel to the next.
    float revealInterval = 2.5f;
    /// Lets a longer clip hold the next panel back.
    bool syncAudio = true;
    int count = 0;
    int index = 0;

protected:
    void OnCreated() override;

private:
    void OnLateFrame() override;
};

}
