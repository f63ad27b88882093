/*
 * Adds to a dropped item the two magnet flags, which other code sets, and the optional achievement
 * counters that a pickup raises.
 */
#pragma once

#include "world/loot/ItemDropEntity.h"

namespace Brindlecove::Achievements {
class AchievementVariable;
}

namespace Brindlecove {

/// A dropped coin, tagged "Coin". Once either magnet has caught it, it flies to the player.
class CurrencyDropEntity : public ItemDropEntity {
public:
    using Counter = Engine::Ref<Achievements::AchievementVariable>;

    void Describe(Engine::Fields& fields) override;
    void PickUp() override;

    bool GoldMagnet() const { return goldMagnet; }
    void SetGoldMagnet(bool isPulled) { goldMagnet = isPulled; }
    bool CoinMagnet() const { return coinMagnet; }
    void SetCoinMagnet(bool isPulled) { coinMagnet = isPulled; }
    const Counter& CoinsAchievementVariable() const { return _coinsAchievementVariable; }
    const Counter& GoldMagnetAchievementVariable() const { return _goldMagnetAchievementVariable; }

protected:
    void OnFrame() override;

private:
    // Besides pulling the coin, this decides at pickup whether the gold magnet's counter goes up.
    bool goldMagnet = false;
    // Pulls only while the player has a CoinMagnetSkill, which supplies the strength and the top
    // speed.
    bool coinMagnet = false;
    // May be empty, in which case nothing is counted.
    Counter _coinsAchievementVariable;
    Counter _goldMagnetAchievementVariable;
};

}
