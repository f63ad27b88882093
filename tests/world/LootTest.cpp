/*
 * Tests how a loot table turns percentage draws into items. The tables are JSON templates handed
 * to a headless game, and spawning one gives the component under test. Two tests roll by hand into
 * a list of their own, after reseeding the random generator that the whole runtime shares, so the
 * seed must be set before each roll. The last test leaves the rolling to the game's own frames and
 * reads the component's list and log.
 */
#include "engine/core/Runtime.h"
#include "support/HeadlessGame.h"
#include "world/loot/EntityItemDrops.h"
#include "world/loot/ItemDrop.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

/// Coin 100 %, BigCoin 20 % at most once, DamageUpgrade 20 %, MoveSpeedUpgrade 5 %, none of them listed for sure.
constexpr std::string_view rollingTable = R"({
  "type": "Template",
  "components": {"EntityItemDrops": {"_possibleDrops": [
    {"_itemDrop": "Assets/Drops/Coin", "_dropChance": 100, "_maxAmount": -1},
    {"_itemDrop": "Assets/Drops/BigCoin", "_dropChance": 20, "_maxAmount": 1},
    {"_itemDrop": "Assets/Drops/DamageUpgrade", "_dropChance": 20, "_maxAmount": -1},
    {"_itemDrop": "Assets/Drops/MoveSpeedUpgrade", "_dropChance": 5, "_maxAmount": -1}
  ]}}
})";

// The minimums add up to 3 + 1 = 4 items against a maximum of 2, so the list has to be cut. Both
// chances are 50, so a draw of 51 or more allows neither item.
constexpr std::string_view cappedTable = R"({
  "type": "Template",
  "components": {"EntityItemDrops": {"_showLogs": true, "_minDrops": 2, "_maxDrops": 2, "_possibleDrops": [
    {"_itemDrop": "Assets/Drops/Coin", "_dropChance": 50, "_minAmount": 3, "_maxAmount": -1},
    {"_itemDrop": "Assets/Drops/BigCoin", "_dropChance": 50, "_minAmount": 1, "_maxAmount": -1}
  ]}}
})";

// Coin's minimum is also its maximum, so its chance of 100 cannot bring a third one. With at most
// one BigCoin the list ends at two or three items, below the maximum of 5.
constexpr std::string_view toppedUpTable = R"({
  "type": "Template",
  "components": {"EntityItemDrops": {"_showLogs": true, "_minDrops": 1, "_maxDrops": 5, "_possibleDrops": [
    {"_itemDrop": "Assets/Drops/Coin", "_dropChance": 100, "_minAmount": 2, "_maxAmount": 2},
    {"_itemDrop": "Assets/Drops/BigCoin", "_dropChance": 10, "_maxAmount": 1}
  ]}}
})";

GameSetup WithLootTables() {
    return {.files = {{"Templates/Test/Rolling.json", std::string(rollingTable)},
                      {"Templates/Test/Capped.json", std::string(cappedTable)},
                      {"Templates/Test/ToppedUp.json", std::string(toppedUpTable)}}};
}

// The tests compare these drops with the listed ones by ==, so they rely on a path loading as the
// same object that the table refers to.
Ref<ItemDrop> Drop(const std::string& name) {
    return name.empty() ? nullptr : Content::Load<ItemDrop>("Assets/Drops/" + name);
}

/// Makes the next draw of a percentage come out as `draw`.
void SeedForDraw(int draw) {
    // Tries seeds in turn until one's first draw matches. The range must be the one that the roll
    // itself uses, and a draw outside it would keep this loop running for ever.
    for (std::uint64_t seed = 1;; ++seed) {
        if (RandomGenerator(seed).Range(1, 101) == draw) {
            // A new generator from the same seed, because the one tried above has already spent
            // the draw that the roll should get.
            Runtime::Current().random = RandomGenerator(seed);
            return;
        }
    }
}

std::vector<std::string> Names(const EntityItemDrops::List& drops) {
    std::vector<std::string> names;
    for (const Ref<ItemDrop>& drop : drops)
        names.push_back(drop->GetName());
    return names;
}

class Loot : public testing::Test {
protected:
    Ref<EntityItemDrops> Table(std::string_view name) {
        return game.Spawn(fmt::format("Templates/Test/{}", name))->GetComponent<EntityItemDrops>();
    }

    HeadlessGame game{WithLootTables()};
};

}

TEST_F(Loot, ARollAddsTheRarestDropThatTheDrawAllows) {
    struct Case {
        int draw;
        std::vector<std::string> listed;
        std::vector<std::string> expected;
    };
    // A drop is allowed when the draw is no higher than its chance, and the lowest such chance
    // wins. A draw of 15 allows Coin, BigCoin and DamageUpgrade; the last two tie at 20, so either
    // may come. With BigCoin already listed its maximum of 1 is used up, which leaves
    // DamageUpgrade.
    const std::vector<Case> cases = {
        {100, {}, {"Coin"}},
        {50, {}, {"Coin"}},
        {21, {}, {"Coin"}},
        {20, {}, {"BigCoin", "DamageUpgrade"}},
        {15, {}, {"BigCoin", "DamageUpgrade"}},
        {15, {"BigCoin"}, {"DamageUpgrade"}},
        {5, {}, {"MoveSpeedUpgrade"}},
        {1, {"MoveSpeedUpgrade", "MoveSpeedUpgrade"}, {"MoveSpeedUpgrade"}},
    };
    const Ref<EntityItemDrops> table = Table("Rolling");
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << test.draw << " with " << test.listed.size() << " listed");
        EntityItemDrops::List list;
        for (const std::string& name : test.listed)
            list.push_back(Drop(name));
        SeedForDraw(test.draw);
        table->RollLoot(list);
        // Stops the test on a wrong size, since back() below needs an item in the list.
        ASSERT_EQ(list.size(), test.listed.size() + 1);
        std::vector<Ref<ItemDrop>> allowed;
        for (const std::string& name : test.expected)
            allowed.push_back(Drop(name));
        EXPECT_THAT(allowed, testing::Contains(list.back()));
    }
}

TEST_F(Loot, ADrawAboveEveryChanceAddsNothingAndTiesAreEven) {
    EntityItemDrops::List list;
    SeedForDraw(51);
    Table("Capped")->RollLoot(list);
    EXPECT_TRUE(list.empty());

    const Ref<EntityItemDrops> table = Table("Rolling");
    int ties = 0;
    int bigCoins = 0;
    // Walks through the seeds and keeps those whose first draw is from 6 to 20, where BigCoin and
    // DamageUpgrade tie, until 400 have been rolled.
    for (std::uint64_t seed = 1; ties < 400; ++seed) {
        RandomGenerator peek(seed);
        if (const int draw = peek.Range(1, 101); draw <= 5 || draw > 20)
            continue;
        Runtime::Current().random = RandomGenerator(seed);
        // A BigCoin left from the roll before would be at its maximum and could not come again,
        // which would spoil the count.
        list.clear();
        table->RollLoot(list);
        ++ties;
        bigCoins += list.back() == Drop("BigCoin") ? 1 : 0;
    }
    // Of 400 ties 200 should be big coins, give or take 50. The seeds are the same in each run, so
    // the count does not vary by chance.
    EXPECT_NEAR(bigCoins, ties / 2, ties / 8);
}

TEST_F(Loot, MinimumsAreListedFirstAndCutAtTheMaximum) {
    const Ref<EntityItemDrops> capped = Table("Capped");
    const Ref<EntityItemDrops> toppedUp = Table("ToppedUp");
    game.Step();
    EXPECT_THAT(Names(capped->Drops), testing::ElementsAre("coin", "coin"));
    EXPECT_EQ(game.CountLogged("combined minimum item drops exceed maximum allowed for this entity."), 1);

    // Two minimum coins, then three rolls, one to a frame, that can add only the big coin.
    EXPECT_EQ(game.CountLogged("minimum drops reached, rolling up to 3 more items"), 1);
    // Five more frames are enough for the three rolls to end. The big coin may or may not have
    // come, so two and three items both pass.
    game.Step(5);
    EXPECT_LE(toppedUp->Drops.size(), 3u);
    EXPECT_THAT(Names(toppedUp->Drops), testing::IsSupersetOf({"coin", "coin"}));
}

}
