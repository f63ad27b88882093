/*
 * Each skill here does its work in one short hook, by setting a flag or numbers on the character
 * or on a sibling skill found with `GetComponent`. The changed skill reads those values later, in
 * its own routine.
 */
#include "combat/skills/ModifierSkills.h"

#include "characters/entities/Character.h"
#include "combat/skills/CoinMagnetSkill.h"
#include "combat/skills/GravityGunSkill.h"
#include "combat/skills/HoverboardSkill.h"
#include "combat/skills/RopeSnareSkill.h"
#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void NanoBlasterSkill::OnBegin() {
    character->canAttack = true;
}

void CoinMagnetUpgradeSkill::OnBegin() {
    if (const Ref<CoinMagnetSkill> magnet = GetComponent<CoinMagnetSkill>()) {
        magnet->strength = strength;
        magnet->range = range;
    }
}

void GoldMagnetSkill::OnBegin() {
    if (const Ref<GravityGunSkill> gun = GetComponent<GravityGunSkill>())
        gun->hasGoldMagnet = true;
}

void RopeLureSkill::OnBegin() {
    if (const Ref<RopeSnareSkill> rope = GetComponent<RopeSnareSkill>())
        rope->hasRopeLure = true;
}

// The boost is set, not added to, so the calls from here and from the board's own initialisation
// can both happen without raising it twice.
void HoverboardUpgradeSkill::Upgrade(HoverboardSkill& board) {
    constexpr float upgradedSpeedBoost = 10;
    board.speedBoost = upgradedSpeedBoost;
}

void HoverboardUpgradeSkill::OnCreated() {
    if (const Ref<HoverboardSkill> board = GetComponent<HoverboardSkill>())
        Upgrade(*board);
}

}
