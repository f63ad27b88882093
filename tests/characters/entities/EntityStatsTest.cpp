/*
 * Checks how hits, healing, death and invulnerability change an entity's stats, using a bare
 * entity spawned from a template made up here. The fixture listens to the damage and death events,
 * and the tests compare what was reported with the health and flags left behind. An entity that
 * dies is marked at once, but its object is gone only after the next step.
 */
#include "characters/entities/EntityStats.h"

#include "characters/entities/Entity.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// Adds nothing to Entity; it has to be registered with the game below so that the template can
// name it as a component.
class Scarecrow : public Entity {};

class EntityStatsTest : public testing::Test {
protected:
    EntityStatsTest() {
        game.Step();
        stats->DamageEvent.Add(stats.Get(), [this](int amount) { dealt.insert(amount); });
        entity->onDestroyed.Add(entity.Get(), [this] { ++deaths; });
    }

    HeadlessGame game{{.files = {{"Straw.json", R"({"type": "CharacterDef", "health": 5000, "defense": -3})"},
                                 {"Scarecrow.json", R"({"type": "Template", "components": {
                                     "Scarecrow": {"_stats": "."}, "EntityStats": {"_entityDef": "Straw"}}})"}},
                       .registerTypes = [](TypeRegistry& types) { types.Add<Scarecrow>(); }}};
    Ref<Entity> entity = game.Spawn("Scarecrow")->GetComponent<Entity>();
    Ref<EntityStats> stats = entity->Stats();
    // A set, because damage is random: it gathers which amounts occur, not how often.
    std::set<int> dealt;
    int deaths = 0;
};

TEST_F(EntityStatsTest, AHitVariesByAQuarterLosesTheDefenseAndDealsAtLeastOne) {
    struct Case {
        int damage;
        int defense;
        std::set<int> outcomes;
    };
    // A quarter of 8 is 2, so the roll runs from 6 up to but not including 10; a defense of 6
    // turns that into 0 to 3, and the 0 is raised to 1. For 3 the quarter is less than a whole
    // point, so nothing varies. All the rounds together deal far less than the 5000 health, so the
    // entity survives them.
    for (const Case& hit : {Case{3, 0, {3}}, {8, 0, {6, 7, 8, 9}}, {8, 6, {1, 2, 3}}, {10, 50, {1}}, {-20, 0, {1}}}) {
        dealt.clear();
        stats->SetDefense(hit.defense);
        for (int count = 0; count < 60; ++count)
            stats->DoDamage(hit.damage);
        EXPECT_EQ(dealt, hit.outcomes) << hit.damage << " against " << hit.defense;
    }
}

TEST_F(EntityStatsTest, TheKillingHitReportsItsWholeDamageAndLaterHitsNothing) {
    stats->SetHealth(1);
    stats->DoDamage(3);
    stats->DoDamage(2);
    // The full 3 is reported although 1 health was left, and the definition's defense of -3 adds
    // nothing to it.
    EXPECT_EQ(dealt, std::set{3});
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(entity->destroyed);
    game.Step();
    EXPECT_FALSE(entity);
}

TEST_F(EntityStatsTest, HealthIsClampedWhenWrittenAndReportsOnlyChanges) {
    std::vector<int> changes;
    stats->HealthChangedEvent.Add(stats.Get(), [&](int health) { changes.push_back(health); });
    stats->Heal(std::numeric_limits<int>::max());
    stats->SetMaxHealth(10);
    // Healing at full health neither overflows nor reports a change, and lowering the maximum
    // leaves the present health alone. The new limit counts from the next write, where 20 becomes
    // 10.
    EXPECT_EQ(stats->Health(), 5000);
    stats->SetHealth(20);
    stats->SetHealth(10);
    EXPECT_EQ(changes, std::vector{10});
}

TEST_F(EntityStatsTest, KillingSkipsTheDeath) {
    entity->Kill();
    game.Step();
    EXPECT_FALSE(entity);
    EXPECT_EQ(deaths, 0);
}

TEST_F(EntityStatsTest, TheFirstTimerToEndEndsInvulnerability) {
    entity->MakeInvulnerableForSeconds(5);
    // The shorter timer is started last and still wins: protection is gone by 1.1 seconds, not 5.
    entity->MakeInvulnerableForSeconds(1);
    game.Run(0.9f);
    EXPECT_TRUE(entity->invulnerable);
    game.Run(0.2f);
    EXPECT_FALSE(entity->invulnerable);
}

}
}
