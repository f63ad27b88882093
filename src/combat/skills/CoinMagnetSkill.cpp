#include "combat/skills/CoinMagnetSkill.h"

#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "world/loot/CurrencyDropEntity.h"

namespace Brindlecove {

using namespace Engine;

void CoinMagnetSkill::OnBegin() {
    const Ref<CoinMagnetTrigger> trigger = GetComponentInChildren<CoinMagnetTrigger>(Inactive::Include);
    if (!trigger) {
        Log::Warning("coin magnet trigger not found");
        return;
    }

    trigger->Owner().SetActive(true);
    if (const Ref<CircleCollider2D> circle = trigger->GetComponent<CircleCollider2D>())
        circle->SetRadius(range);
    else
        Log::Warning("coin magnet trigger collider not found");
}

void CoinMagnetTrigger::OnAreaEntered(Collider2D& other) {
    if (other.Owner().Tag() != "Coin")
        return;
    if (const Ref<CurrencyDropEntity> coin = other.GetComponent<CurrencyDropEntity>())
        coin->SetCoinMagnet(true);
    else
        Log::Warning("CoinDrop component not found");
}

}
