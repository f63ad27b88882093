#pragma once

#include "combat/skills/Skill.h"

namespace Brindlecove {

/// Draws in the coins that the player comes near. The coins move themselves, by the numbers here.
class CoinMagnetSkill : public Skill {
public:
    float strength = 25;
    /// Read once, when the skill begins.
    float range = 2;
    float maxPullSpeed = 25;

protected:
    void OnBegin() override;
};

/// The coin magnet's reach: a round area on a child of the player, inactive until the skill begins.
class CoinMagnetTrigger : public Engine::Component {
public:
    void OnAreaEntered(Engine::Collider2D& other) override;
};

}
