#pragma once

#include "minigames/help/MinigameHelpHand.h"

namespace Brindlecove::Engine {
class Sprite;
}

namespace Brindlecove {

/// A stick that circles, with a label that stays upright.
class MinigameHelpJoystick : public Engine::Component {
public:
    enum class Direction { Clockwise, CounterClockwise };

    void Describe(Engine::Fields& fields) override;

    /// Degrees a second.
    float RotateSpeed = 0;
    Direction RotationDirection = Direction::Clockwise;

protected:
    void OnFrame() override;

private:
    Engine::Ref<Engine::SceneObject> _textCanvas;
};

/// A hand that stays where it is and shows the picture of its state.
class MiniganeHelpHand : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    HelpHandState state = HelpHandState::Normal;
    Engine::Ref<Engine::Sprite> normalHand;
    Engine::Ref<Engine::Sprite> clickHand;
    Engine::Ref<Engine::Sprite> dragHand;
    bool canMove = false;

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Vec3 destination{0};
};

}
