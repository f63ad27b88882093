#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Animator;
class SpriteRenderer;
}

namespace Brindlecove {

enum class HelpHandState { Normal, Click, Drag };
enum class HandDirection { up, down, left, right, upLeft, upRight, downLeft, downRight };

using HandDirectionEvent = Engine::Event<HandDirection>;

/// The hand that shows where to tap or drag, over and over. It is hidden until it is given a motion.
class MinigameHelpHand : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(Engine::Vec2 origin, HandDirection direction, HelpHandState state, float scale, float force);
    void NormalHand() {}
    void ClickHand();
    void DragHand() { MoveHand(force); }
    /// Drags by `distance` local units on each axis of its direction.
    void MoveHand(float distance);
    void ReleaseHand() { Owner().SetActive(false); }
    void SetParent(const Engine::Ref<Engine::SceneObject>& parent);

    HelpHandState state = HelpHandState::Normal;
    HandDirection direction = HandDirection::up;
    bool canMove = false;
    Engine::Vec2 origin{0};
    float force = 1;

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
};

}
