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

/// The coin magnet's reach: a round area on a child of the player, inactive until the skill begins. The area lies
/// round the feet; the reach also counts from the rest of the picture of the player's body, head included, so that a
/// coin as near to the player's head as to their feet is drawn in too.
class CoinMagnetTrigger : public Engine::Component {
public:
    void OnAreaEntered(Engine::Collider2D& other) override;

protected:
    void OnFixedStep() override;

private:
    static void Attract(Engine::Collider2D& coin);
};

}
