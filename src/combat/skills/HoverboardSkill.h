#pragma once

#include "combat/skills/Skill.h"

namespace Brindlecove {

/// A toggle that makes the player faster and invulnerable. The ride lasts as long as the character holds its state.
class HoverboardSkill : public Skill {
public:
    static constexpr std::string_view engineSoundTag = "liftboard-loop";

    bool IsUseable() override;

    /// Seconds of riding that the achievement has not counted yet.
    float HoverboardTime() const { return _hoverboardTime; }
    /// Hands one whole second on to the achievement, if there is one.
    void SetHoverboardTime(float seconds);

    float speedBoost = 6;
    /// Seconds until the next puff.
    float smokeCooldown = smokeInterval;

protected:
    void OnDeactivated() override;
    void OnInitialized() override;
    Engine::Routine SkillEffect() override;

private:
    static constexpr float smokeInterval = 0.15f;

    void SetRiding(bool isRiding);
    void TrailSmoke();

    float _hoverboardTime = 0;
};

}
