/*
 * Runs a goal's icon and its collection. Once play has started, each frame compares the side of
 * the sphere that the goal is on with the colour last asked for, and starts a new tint only on a
 * change. The side check and both fades go through TintIcon, which keeps a single tween and
 * records its target.
 */
#include "minigames/riddlebook/RBookGoalController.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "minigames/riddlebook/RBookManager.h"

namespace Brindlecove {

using namespace Engine;

void RBookGoalController::Describe(Fields& fields) {
    RBookPin::Describe(fields);
    fields("colectParticle", colectParticle);
    fields("icon", icon);
    fields("frontColor", frontColor);
    fields("backColor", backColor);
    fields("anim", anim);
}

void RBookGoalController::Validate(Validator& validator) const {
    validator.Require(Owner().ChildCount() > 0 && icon && anim && lineMaterial && colectParticle,
                      "a goal needs a child, its icon, its animator, its line material and its particle");
}

void RBookGoalController::OnBegin() {
    child = Owner().Child(0);
    CreateLine("goalLine", *Color::FromHex("#76FC8C"));
}

void RBookGoalController::OnFrame() {
    if (RBookManager::Instance()->hasStarted)
        CheckPositionIsBehind();
    StandUpright();
}

void RBookGoalController::Collect() {
    if (hasActivate)
        return;
    SpawnEffect(colectParticle);
    // Set on the first call, so that later ones spawn no second effect and do not trigger the
    // animation again.
    hasActivate = true;
    anim->SetTrigger("collect");
}

void RBookGoalController::CheckPositionIsBehind() {
    constexpr float duration = 0.5f;
    // Without the comparison the tint would restart every frame and hardly advance. An empty
    // wantedColor differs from any colour, so the first check tints.
    if (const Color color = IsInFront() ? frontColor : backColor; wantedColor != color)
        TintIcon(color, duration);
}

void RBookGoalController::FadeInIcon() {
    constexpr float alpha = 0.35f;
    constexpr float duration = 0.8f;
    TintIcon(icon->color.WithAlpha(alpha), duration);
    // Hands the icon over from the faint fade-in colour to that of its side, even if play has not
    // started yet.
    tint.TieTo(*this).OnComplete([this] { CheckPositionIsBehind(); });
}

void RBookGoalController::FadeOutIcon() {
    constexpr float duration = 0.85f;
    TintIcon(Color::White().WithAlpha(0), duration);
}

void RBookGoalController::TintIcon(Color color, float duration) {
    tint.Kill();
    tint = Tweens::Tint(*icon, color, duration);
    wantedColor = color;
}

}
