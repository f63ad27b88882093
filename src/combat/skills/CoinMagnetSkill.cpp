/*
 * Switches on the player's magnet area and marks the coins within its reach, which then move by
 * themselves. Coins are found in two ways, by entering the area and by a search around the body at
 * each fixed step, and both end in `Attract`.
 */
#include "combat/skills/CoinMagnetSkill.h"

#include "characters/EntityManager.h"
#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "world/loot/CurrencyDropEntity.h"

namespace Brindlecove {

using namespace Engine;

void CoinMagnetSkill::OnBegin() {
    // The trigger's object is inactive until now, so the search has to include inactive children.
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
    Attract(other);
}

void CoinMagnetTrigger::OnFixedStep() {
    const Ref<CircleCollider2D> circle = GetComponent<CircleCollider2D>();
    const Ref<EntityManager> entities = EntityManager::Instance();
    const std::optional<Rect> body = entities ? entities->PlayerBody() : std::nullopt;
    if (!circle || !body)
        return;
    // The same reach as the area's, from the nearest edge of the body.
    const float reach = circle->Radius();
    // Half the diagonal makes the circle cover the whole body plus the reach. A body of 3 by 4
    // with a reach of 2 gives 2.5 + 2 = 4.5. The circle takes in too much beside the body, so the
    // loop measures again.
    const float around = reach + glm::length(body->Size()) / 2;
    for (const Ref<Collider2D>& found : Physics::OverlapCircle(body->Center(), around)) {
        if (found->Owner().Tag() != "Coin")
            continue;
        const Rect coin = found->Bounds();
        if (Distance(body->ClosestPoint(coin.Center()), coin.Center()) <= reach + coin.Width() / 2)
            Attract(*found);
    }
}

void CoinMagnetTrigger::Attract(Collider2D& coin) {
    if (coin.Owner().Tag() != "Coin")
        return;
    const Ref<CurrencyDropEntity> drop = coin.GetComponent<CurrencyDropEntity>();
    if (!drop)
        Log::Warning("CoinDrop component not found");
    else if (!drop->CoinMagnet())
        drop->SetCoinMagnet(true);
}

}
