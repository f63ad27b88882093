/*
 * Updates two hint pictures frame by frame: a stick that turns at a steady rate, and a hand whose
 * sprite is chosen from its state.
 */
#include "minigames/help/HintGraphics.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove {

using namespace Engine;

void MinigameHelpJoystick::Describe(Fields& fields) {
    fields("RotateSpeed", RotateSpeed);
    fields("RotationDirection", RotationDirection);
    fields("_textCanvas", _textCanvas);
}

void MinigameHelpJoystick::OnFrame() {
    const float turn = RotateSpeed * Time::Delta();
    // A clockwise turn is negative about z: at 90 degrees a second, a frame of 0.02 seconds turns
    // the stick by -1.8 degrees.
    Owner().Rotate({0, 0, RotationDirection == Direction::Clockwise ? -turn : turn});
    // Follows the turn, to undo its effect on the label.
    _textCanvas->SetAngle(0);
}

void MiniganeHelpHand::Describe(Fields& fields) {
    fields("state", state);
    fields("normalHand", normalHand);
    fields("clickHand", clickHand);
    fields("dragHand", dragHand);
    fields("canMove", canMove);
}

void MiniganeHelpHand::OnBegin() {
    spriteRenderer = GetComponent<SpriteRenderer>();
}

void MiniganeHelpHand::OnFrame() {
    constexpr float arrived = 1e-5f;
    // Chosen anew each frame, so setting state is enough to change the picture.
    spriteRenderer->sprite = state == HelpHandState::Click  ? clickHand
                             : state == HelpHandState::Drag ? dragHand
                                                            : normalHand;
    if (canMove && glm::distance(Owner().Position(), destination) < arrived)
        canMove = false;
}

}
