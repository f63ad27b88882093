/*
 * Turns health events into a sliding fill and a shaking heart. Stats feeds
 * SetFillToCurrentEntityHealth, which passes a share on to SetLifeBarFillAmount.
 */
#include "ui/hud/LifeBar.h"

#include "characters/entities/EntityStats.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr float healthChangeSeconds = 0.45f;
constexpr float shakeSeconds = 1;
const Shake heartShake{.strength = Vec2(5), .vibrato = 10, .randomness = 45, .fadeOut = true};

}

void LifeBar::Describe(Fields& fields) {
    fields("fillBar", fillBar);
    fields("heartImage", heartImage);
}

void LifeBar::SetTrackedStats(const Ref<EntityStats>& stats) {
    // The old stats are let go before the reference is replaced, or their events would still move
    // this bar.
    if (Stats)
        Stats->HealthChangedEvent.Remove(this, &LifeBar::SetFillToCurrentEntityHealth);
    Stats = stats;
    if (Stats)
        Stats->HealthChangedEvent.Add(this, &LifeBar::SetFillToCurrentEntityHealth);
}

void LifeBar::SetFillToCurrentEntityHealth(int health) {
    // At least 1, so the division below is never by zero. Health of 30 out of 120 gives 0.25.
    const int maxHealth = std::max(Stats->MaxHealth(), 1);
    SetLifeBarFillAmount(static_cast<float>(health) / static_cast<float>(maxHealth), healthChangeSeconds);
}

void LifeBar::SetLifeBarFillAmount(float value, float barChangeTimeSpeed) {
    value = Clamp01(value);
    if (fillBar->FillAmount() > value)
        ShakeHeart();
    // Ended first, so that two tweens do not pull the fill towards different values.
    fillTween.Kill();
    fillTween = Tweens::Fill(*fillBar, value, barChangeTimeSpeed);
}

void LifeBar::ShakeHeart() {
    // Kept after completion, the one tween can be restarted, and a new shake never starts from a
    // heart already displaced by another.
    if (shakeTween.IsActive())
        shakeTween.Restart();
    else
        shakeTween = Tweens::ShakePosition(*heartImage, shakeSeconds, heartShake).KeepWhenComplete();
}

}
