#pragma once

#include "combat/skills/Skill.h"

namespace Brindlecove {

class HoverboardSkill;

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

/// Speeds the hoverboard up. It acts on creation, since a board that was being ridden sets off again as it begins. A
/// board that comes after it asks for the upgrade itself, as the editor puts a board switched on again at the end.
class HoverboardUpgradeSkill : public Skill {
public:
    static void Upgrade(HoverboardSkill& board);

protected:
    void OnCreated() override;
};

}
