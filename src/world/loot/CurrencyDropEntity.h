#pragma once

#include "world/loot/ItemDropEntity.h"

namespace Brindlecove {

/// A dropped coin, tagged "Coin". Once either magnet has caught it, it flies to the player.
class CurrencyDropEntity : public ItemDropEntity {
public:
    bool GoldMagnet() const { return goldMagnet; }
    void SetGoldMagnet(bool isPulled) { goldMagnet = isPulled; }
    bool CoinMagnet() const { return coinMagnet; }
    void SetCoinMagnet(bool isPulled) { coinMagnet = isPulled; }

private:
    bool goldMagnet = false;
    bool coinMagnet = false;
};

}
