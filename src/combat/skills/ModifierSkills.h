#pragma once

#include "combat/skills/Skill.h"

namespace Brindlecove {

// The skills whose whole work is to change the character or another of its skills. One that finds its skill missing
// changes nothing, so the game must hand that skill out first.

/// Lets the character attack.
class NanoBlasterSkill : public Skill {
protected:
    void OnBegin() override;
};

/// Gives the coin magnet these numbers.
class CoinMagnetUpgradeSkill : public Skill {
public:
    float range = 3;
    float strength = 30;

protected:
    void OnBegin() override;
};

/// Makes the gravity gun also work gold levers and pull coins.
class GoldMagnetSkill : public Skill {
protected:
    void OnBegin() override;
};

/// Lets the rope tie up an enemy.
class RopeLureSkill : public Skill {
protected:
    void OnBegin() override;
};

/// Speeds the hoverboard up. It acts on creation, since a board that was being ridden sets off again as it begins.
class HoverboardUpgradeSkill : public Skill {
protected:
    void OnCreated() override;
};

}
