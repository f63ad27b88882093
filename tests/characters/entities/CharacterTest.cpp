/*
 * Takes one character in a started game through being hit, pooled, healed, killed, revived and
 * despawned. Damage goes in through its stats, and the tests read the outcome from its states,
 * flags, events and the entity manager's list. Much of this hangs on timers, so how long the game
 * runs between two checks is part of what is tested.
 */
#include "characters/entities/Character.h"

#include "characters/EntityManager.h"
#include "characters/entities/EntityStats.h"
#include "characters/states/AnimationEventBroadcaster.h"
#include "characters/states/CharacterStateResolver.h"
#include "combat/damage/DamageTrigger.h"
#include "foundation/definitions/CharacterDef.h"
#include "support/StartedGame.h"
#include "ui/hud/Nametag.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

class CharacterTest : public testing::Test {
protected:
    CharacterTest() { game.Step(); }

    bool Holds(std::string_view state) const { return sailor->stateResolver->HasState(state); }

    // The members are built in this order: the game brings the definition's file, the character is
    // created from it, and the stats are taken from the character.
    StartedGame game{{}, {.files = {{"Sailor.json", R"({"type": "CharacterDef", "id": "sailor", "defense": 0,
        "instanceTemplate": "Templates/Characters/Player", "rigName": "BramRig", "rigScale": 0.6,
        "healthRegen": 7, "regenCooldown": 2})"}}}};
    Ref<Character> sailor = EntityManager::Instance()->CreateCharacter(Content::Load<CharacterDef>("Sailor"), {9, 4});
    Ref<EntityStats> stats = sailor->Stats();
};

TEST_F(CharacterTest, AHitStunsStopsAndProtectsForAMoment) {
    sailor->MoveToPosition({17, 4});
    stats->DoDamage(1);
    game.Step();
    const Vec2 position = sailor->Owner().Position2D();
    game.Run(0.2f);
    EXPECT_TRUE(Holds(CharacterStateIds::stunDamage));
    EXPECT_TRUE(sailor->invulnerable);
    EXPECT_EQ(sailor->Owner().Position2D(), position);

    // No new order is given here: the walk that the hit broke off has to go on by itself once the
    // stun is over.
    game.Run(1);
    EXPECT_FALSE(sailor->invulnerable);
    EXPECT_GT(sailor->Owner().Position().x, position.x + 1);
}

TEST_F(CharacterTest, OneBackFromThePoolReactsOnceToHitsAndAttackEvents) {
    sailor->attackTemplate = Content::Load<Template>("Templates/Attacks/Pellet");
    // Two rounds, so that a handler added on each activation without being removed would show up
    // as a second attack or reaction.
    for (int spell = 0; spell < 2; ++spell) {
        sailor->Owner().SetActive(false);
        game.Step();
        sailor->Owner().SetActive(true);
        game.Step();
    }

    const auto attacks = [] { return Count(FindComponents<DamageTrigger>()); };
    const int before = attacks();
    sailor->animationEventBroadcaster->AnimationEvent("attack");
    EXPECT_EQ(attacks(), before + 1);

    stats->DoDamage(1);
    EXPECT_TRUE(Holds(CharacterStateIds::stunDamage));
    // The character is the only listener to its stats' hits, so one handler is one reaction.
    EXPECT_EQ(stats->DamageEvent.HandlerCount(), 1);
}

TEST_F(CharacterTest, HealthComesBackInTicksTenSecondsAfterTheLastHit) {
    // These seconds come before the hit, so a wait counted from the start instead of from the hit
    // would heal too early and fail the first check.
    game.Run(5);
    stats->DoDamage(3);
    stats->SetHealth(50);
    game.Run(11.9f);
    EXPECT_EQ(stats->Health(), 50);
    game.Run(2.3f);
    // The first tick comes about 12 seconds after the hit, ten of waiting and the cooldown of 2,
    // and the next at about 14. By 14.2 seconds two ticks of 7 have turned 50 into 64.
    EXPECT_EQ(stats->Health(), 64);
}

TEST_F(CharacterTest, TheFallenStayDownUntilRevived) {
    int falls = 0;
    sailor->onCharacterDead.Add(sailor.Get(), [&](Ref<Character>) { ++falls; });
    stats->DoDamage(1000);
    EXPECT_TRUE(Holds(CharacterStateIds::dying));
    // Longer than the 12 seconds after which a living character starts to heal, so health still at
    // 0 shows that the dead do not regenerate.
    game.Run(15);
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(stats->Health(), 0);

    sailor->Revive();
    EXPECT_FALSE(sailor->destroyed);
    EXPECT_EQ(stats->Health(), 100);
    EXPECT_TRUE(sailor->stateResolver->IsStateAllowed(CharacterStateIds::moving));
}

TEST_F(CharacterTest, OneThatDespawnsTakesItsNametagAlongAndLeavesTheLists) {
    // Taken while the character still exists, since it cannot be asked for its nametag afterwards.
    // Both references turn false when their objects are destroyed.
    const Ref<Nametag> nametag = sailor->nametag;
    const int present = Count(EntityManager::Instance()->characters);
    sailor->despawnOnDeath = true;
    stats->DoDamage(1000);
    ASSERT_TRUE(game.RunUntil([this] { return !sailor; }, 5));
    EXPECT_FALSE(nametag);
    EXPECT_EQ(Count(EntityManager::Instance()->characters), present - 1);
}

}
}
