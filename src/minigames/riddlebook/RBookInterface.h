#pragma once

#include "minigames/help/MinigameHelpSystem.h"

namespace Brindlecove::Engine {
class Text;
}

namespace Brindlecove {

/// Shows the configuration's two cards beside the sphere, except during a reset and after the win.
class RBookCardsPicture : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ChangeSpriteCards();
    void EnterCards() {}
    void ExitCards() {}

    Engine::Ref<Engine::SceneObject> cardPositionLeft;
    Engine::Ref<Engine::SceneObject> cardPositionRight;

protected:
    void OnBegin() override { ChangeSpriteCards(); }
    void OnFrame() override;
};

/// Keeps the count of the goals reached in this round, out of those to reach, on the screen.
class RBookGoalCounter : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Ref<Engine::Text> label;
    /// What the label says before the count, such as "Keys".
    std::string words;

protected:
    void OnFrame() override;
};

/// Shows how to turn the sphere: at the start, and after a long pause.
class RBookHelpSystem : public MinigameHelpSystem {
public:
    float InactivityCheckTime() const { return idleThreshold; }

protected:
    void OnBegin() override;
    void OnFrame() override;
};

}
