#include "minigames/astrolabe/AstrolabeGoal.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove {

using namespace Engine;

void AstrolabeGoal::Validate(Validator& validator) const {
    validator.Require(Owner().Tag() == tag && GetComponent<Collider2D>() && GetComponentInChildren<SpriteRenderer>(),
                      "a goal needs the tag Obstacles, a collider and a sprite renderer");
}

void AstrolabeGoal::OnBegin() {
    constexpr float faintest = 0.15f;
    constexpr float growth = 1.25f;
    constexpr float duration = 0.85f;
    // The picture may be on a child, so that the collider keeps its size and a star at its rim does not flicker.
    spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    SceneObject& picture = spriteRenderer->Owner();
    Tweens::Fade(*spriteRenderer, faintest, duration).SetLoops(Tween::endless, LoopType::Yoyo);
    Tweens::Scale(picture, picture.LocalScale() * growth, duration).SetLoops(Tween::endless, LoopType::Yoyo);
}

}
