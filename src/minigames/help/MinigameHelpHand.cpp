/*
 * Moves the pointing hand. It hides itself on creation, and Initialize then places and scales it
 * before starting the endless tween that suits its state. Click and Drag make it visible, whereas
 * Normal leaves it hidden. The order matters, because both tweens take the current scale or
 * position as their start.
 */
#include "minigames/help/MinigameHelpHand.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// The table follows the order of HandDirection, so the two must change together. Diagonals are not
// normalised: a distance of 2 towards upRight covers 2 on each axis, about 2.83 in all. A value
// outside the table gives no movement.
Vec2 VectorOf(HandDirection direction) {
    static constexpr std::array<Vec2, 8> vectors{
        {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
    const auto index = static_cast<std::size_t>(direction);
    return index < vectors.size() ? vectors[index] : Vec2(0);
}

}

void MinigameHelpHand::Describe(Fields& fields) {
    fields("state", state);
    fields("direction", direction);
    fields("canMove", canMove);
    fields("origin", origin);
    fields("force", force);
}

void MinigameHelpHand::OnCreated() {
    animator = GetComponent<Animator>();
    spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    Owner().SetActive(false);
}

void MinigameHelpHand::Initialize(Vec2 newOrigin, HandDirection newDirection, HelpHandState newState, float scale,
                                  float newForce) {
    origin = newOrigin;
    direction = newDirection;
    state = newState;
    force = newForce;
    Owner().SetPosition(Vec3(origin, 0));
    Owner().SetLocalScale({scale, scale, 0});
    if (state == HelpHandState::Drag)
        DragHand();
    else if (state == HelpHandState::Click)
        ClickHand();
}

void MinigameHelpHand::ClickHand() {
    constexpr float growth = 0.25f;
    constexpr float duration = 0.25f;
    Owner().SetActive(true);
    animator->SetTrigger("Click");
    // The growth is added, not multiplied: a scale of 1 swells to 1.25 and a scale of 2 to 2.25.
    Tweens::Scale(Owner(), Vec3(Vec2(Owner().LocalScale()) + growth, 0), duration)
        .SetLoops(Tween::endless, LoopType::Yoyo);
}

void MinigameHelpHand::MoveHand(float distance) {
    constexpr float duration = 1;
    Owner().SetActive(true);
    animator->SetTrigger("Drag");
    // From local (1, 1), a distance of 2 towards upLeft leads to (-1, 3).
    const Vec2 target = Vec2(Owner().LocalPosition()) + VectorOf(direction) * distance;
    Tweens::LocalMove(Owner(), Vec3(target, 0), duration).SetLoops(Tween::endless);
}

void MinigameHelpHand::SetParent(const Ref<SceneObject>& parent) {
    Owner().SetParent(parent);
    Owner().SetLocalPosition(Vec3(0));
}

}
