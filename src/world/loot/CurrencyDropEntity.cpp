/*
 * While a magnet flag is set and the coin has settled, each frame moves it towards the player.
 * Being pulled does not collect it: PickUp does that, adding its value to the player's data and to
 * the achievement counters before the base class finishes the pickup.
 */
#include "world/loot/CurrencyDropEntity.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "combat/skills/CoinMagnetSkill.h"
#include "engine/Engine.h"
#include "foundation/data/DataManager.h"
#include "services/achievements/AchievementVariable.h"
#include "world/loot/ItemDrop.h"

namespace Brindlecove {

using namespace Engine;

namespace {

/// The share of its distance that a coin keeps after a second in the gold magnet's pull.
constexpr float distanceKept = 0.05f;

}

void CurrencyDropEntity::Describe(Fields& fields) {
    ItemDropEntity::Describe(fields);
    fields("_coinsAchievementVariable", _coinsAchievementVariable);
    fields("_goldMagnetAchievementVariable", _goldMagnetAchievementVariable);
}

void CurrencyDropEntity::PickUp() {
    if (const Ref<CurrencyDrop> coin = ItemData().As<CurrencyDrop>()) {
        DataManager::Instance()->playerData.AddCurrency(coin->Value());
        // This counter grows by the coin's value, while the one below grows by one for each coin
        // picked up under the gold magnet.
        if (_coinsAchievementVariable)
            _coinsAchievementVariable->IncrementValue(coin->Value());
        if (_goldMagnetAchievementVariable && goldMagnet)
            _goldMagnetAchievementVariable->IncrementValue(1);
    }
    ItemDropEntity::PickUp();
}

void CurrencyDropEntity::OnFrame() {
    if (!Settled() || !(goldMagnet || coinMagnet))
        return;
    const Ref<Character> player = EntityManager::Instance()->playerCharacter;
    if (!player)
        return;

    const Vec2 goal = player->Owner().Position2D();
    Vec2 position = Owner().Position2D();
    // The power makes the pull independent of the frame rate. One second leaves 0.05 of the
    // distance; two steps of half a second leave about 0.224 each, which again multiplies to 0.05.
    if (goldMagnet)
        position = Lerp(position, goal, 1 - std::pow(distanceKept, Time::Delta()));
    if (const Ref<CoinMagnetSkill> magnet = coinMagnet ? player->GetComponent<CoinMagnetSkill>() : nullptr) {
        // The added 1 keeps the divisor from reaching zero when the coin is on the player. With
        // strength 50 at distance 4, the speed is 50 / 25 = 2, unless maxPullSpeed is lower.
        const float falloff = Distance(position, goal) + 1;
        const float speed = std::min(std::max(magnet->strength / (falloff * falloff), 0.f), magnet->maxPullSpeed);
        position = MoveTowards(position, goal, speed * Time::Delta());
    }
    Owner().SetPosition(Vec3(position, 0));
}

}
