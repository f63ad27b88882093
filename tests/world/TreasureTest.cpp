#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "characters/movement/AStarGrid.h"
#include "combat/SkillGame.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/definitions/StatUpgrade.h"
#include "foundation/scenes/SceneManager.h"
#include "support/StartedGame.h"
#include "support/players/MenuPlayer.h"
#include "support/players/Walker.h"
#include "world/loot/CurrencyDropEntity.h"
#include "world/loot/EntityItemDrops.h"
#include "world/loot/ItemDrop.h"
#include "world/loot/PrizeDropEntities.h"
#include "world/loot/TreasureChestEntity.h"
#include "world/props/BreakableProp.h"
#include "world/props/Door.h"
#include "world/props/Lever.h"
#include "world/props/PushableProp.h"

#include <gtest/gtest.h>

#include <set>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

template <class T>
Ref<T> NearestTo(Vec2 place) {
    const auto distance = [place](const Ref<T>& found) { return Distance(found->Owner().Position2D(), place); };
    return std::ranges::min(FindComponents<T>(), {}, distance);
}

Vec2 Marker(const std::string& label) {
    return SceneManager::Instance()->GetMarkerPositionByName(label);
}

Ref<TreasureChestEntity> Chest(std::string_view id) {
    for (const Ref<TreasureChestEntity>& chest : FindComponents<TreasureChestEntity>()) {
        if (chest->ID() == id)
            return chest;
    }
    return nullptr;
}

/// Turns the player to face that way along x, as a player taps the key.
void Face(Walker& walker, float x) {
    if (StartedGame::Player().Owner().LocalScale().x * x < 0) {
        walker.Steer({x, 0});
        walker.Steer({x, 0});
        walker.Steer(Vec2(0));
    }
}

/// The free cells that can be walked to from the free cell nearest to any of the points.
std::vector<Vec2> WalkableFrom(const std::vector<Vec2>& sources) {
    AStarGrid& grid = *SceneManager::Instance()->worldGrid;
    std::vector<bool> seen(grid.Nodes().size());
    std::vector<const Node*> cells;
    const auto visit = [&](const Node* cell) {
        const auto index = static_cast<std::size_t>(cell - grid.Nodes().data());
        if (!cell->isSolid && !seen[index])
            cells.push_back(cell);
        seen[index] = true;
    };
    for (const Vec2& source : sources) {
        const auto distance = [&](const Node& cell) {
            return cell.isSolid ? 1e9f : Distance(Vec2(grid.WorldPointFromNode(cell)), source);
        };
        visit(&*std::ranges::min_element(grid.Nodes(), {}, distance));
    }
    std::vector<Node*> neighbours;
    for (std::size_t next = 0; next < cells.size(); ++next) {
        grid.GetNeighboringNodes(*cells[next], neighbours);
        for (const Node* cell : neighbours)
            visit(cell);
    }
    std::vector<Vec2> places;
    for (const Node* cell : cells)
        places.emplace_back(grid.WorldPointFromNode(*cell));
    return places;
}

}

TEST(Treasure, TheGardenOpensToAPushedCrateAndItsChestStaysLooted) {
    SkillGame game({"gravitygun", "goldmagnet"}, {.region = "Quay", .marker = "garden-outside"});
    Walker walker(game, game.hands, WalkBy::Keys);
    const Ref<Door> gate = NearestTo<Door>(Marker("garden-door"));
    const Ref<Lever> plate = NearestTo<Lever>(Marker("garden-outside"));
    ASSERT_TRUE(plate->requiresPressure && Contains(plate->doorsToOpen, gate));
    const Vec2 crate = NearestTo<PushableProp>(plate->Owner().Position2D())->Owner().Position2D();
    const Vec2 push = Normalized(plate->Owner().Position2D() - crate);
    ASSERT_TRUE(walker.WalkTo(crate - 1.8f * push));
    Face(walker, push.x);
    game.hands.Tap(game.skillKey);
    ASSERT_TRUE(game.RunUntil([&gate] { return gate->isOpen; }, 3));

    const Ref<TreasureChestEntity> chest = Chest("quay-garden");
    ASSERT_TRUE(walker.WalkTo(Marker("garden"), 0.3f, 20));
    ASSERT_TRUE(walker.WalkTo(chest->Owner().Position2D() - Vec2(0, 0.6f)));
    ASSERT_TRUE(game.RunUntil([&chest] { return chest->Opened(); }, 2));
    // The light that bursts from the opened lid is put out again by its own clip.
    const Ref<SceneObject> glint = chest->Owner().Find("Glint");
    ASSERT_TRUE(glint && !glint->ActiveSelf());
    EXPECT_TRUE(game.RunUntil([&glint] { return glint->ActiveSelf(); }, 1));
    game.Run(1.5f);
    EXPECT_FALSE(glint->ActiveSelf());
    const int coins = Count(FindComponents<CurrencyDropEntity>());
    ASSERT_GT(coins, 0);

    // The gold magnet draws every coin in reach to the player, who stands still.
    const int purse = StartedGame::Data().currency;
    Face(walker, 1);
    game.hands.Tap(game.skillKey);
    ASSERT_TRUE(game.RunUntil([] { return FindComponents<CurrencyDropEntity>().empty(); }, 4));
    EXPECT_GE(StartedGame::Data().currency, purse + coins);

    MenuPlayer menus(game, game.hands, MenuDevice::Keyboard);
    menus.Pause();
    menus.Choose("Save game");
    game.Restart();
    game.Run(1);
    EXPECT_TRUE(Chest("quay-garden")->Opened());
    EXPECT_FALSE(Chest("quay-garden")->Owner().Find("Glint")->ActiveSelf());
    EXPECT_TRUE(FindComponents<CurrencyDropEntity>().empty());
}

TEST(Treasure, TheCoinMagnetPullsCoinsThatComeNear) {
    SkillGame game({"coinmagnet"});
    const Ref<SceneObject> coin = game.Spawn("Templates/Loot/Coin");
    coin->GetComponent<CurrencyDropEntity>()->SetItemData(Content::Load<ItemDrop>("Assets/Drops/Coin"));
    coin->SetPosition(Vec3(SkillGame::Position() + Vec2(1.5f, 0), 0));
    const int purse = StartedGame::Data().currency;
    ASSERT_TRUE(game.RunUntil([&coin] { return !coin; }, 3));
    EXPECT_EQ(StartedGame::Data().currency, purse + 1);
}

TEST(Treasure, ABrokenCrateStaysAwayForItsRespawnTime) {
    SkillGame game({"nanoblaster"}, {.region = "Quay", .marker = "villager-7"});
    Walker walker(game, game.hands, WalkBy::Keys);
    const Ref<BreakableProp> crate = NearestTo<BreakableProp>(Marker("villager-7"));
    const Vec2 place = crate->Owner().Position2D();
    ASSERT_TRUE(walker.WalkTo(place + Vec2(0.9f, 0)));
    Face(walker, -1);
    const auto isBroken = [&crate] { return !crate; };
    game.hands.Press(SkillGame::actionKey);
    ASSERT_TRUE(game.RunUntil(isBroken, 10));
    game.hands.Release(SkillGame::actionKey);

    const auto isBack = [place] {
        return std::ranges::any_of(FindComponents<BreakableProp>(), [place](const auto& prop) {
            return Distance(prop->Owner().Position2D(), place) < 0.1f;
        });
    };
    const float brokenAt = Time::Now();
    // Out by the road to the market, and straight back.
    const auto leaveAndReturn = [&] {
        ASSERT_TRUE(walker.WalkTo(Marker("to-market"), 0.3f, 60));
        game.AwaitArrival();
        ASSERT_EQ(Scenes::ActiveName(), "Market");
        ASSERT_TRUE(walker.WalkTo(Marker("to-quay"), 0.3f, 20));
        game.AwaitArrival();
        ASSERT_EQ(Scenes::ActiveName(), "Quay");
    };
    leaveAndReturn();
    ASSERT_LT(Time::Now() - brokenAt, EntityManager::Instance()->breakablePropsRespawnSeconds);
    EXPECT_FALSE(isBack());
    game.Run(EntityManager::Instance()->breakablePropsRespawnSeconds);
    leaveAndReturn();
    EXPECT_TRUE(isBack());
}

TEST(Treasure, LootLandsWhereThePlayerCanPickItUp) {
    // The player's middle comes within about half a cell of a wall, and a drop is picked up at a touch.
    constexpr float reach = 0.9f;
    StartedGame game;
    for (const Ref<LevelDef>& level : DataManager::Instance()->levelDefs) {
        for (const Ref<RegionDef>& region : level->regions) {
            for (int visit = 0; visit < 3; ++visit) {
                SCOPED_TRACE(testing::Message() << region->Name() << ", visit " << visit);
                StartedGame::Data().openedChests.clear();
                EntityManager::Instance()->breakablePropStates.clear();
                SceneManager::Instance()->GoToRegion(region, "default");
                game.AwaitArrival();
                game.Run(0.5f);

                std::vector<Vec2> sources;
                for (const Ref<TreasureChestEntity>& chest : FindComponents<TreasureChestEntity>()) {
                    sources.push_back(chest->Owner().Position2D());
                    chest->Open();
                }
                for (const Ref<BreakableProp>& prop : FindComponents<BreakableProp>()) {
                    if (prop->GetComponent<EntityItemDrops>()) {
                        sources.push_back(prop->Owner().Position2D());
                        prop->Die();
                    }
                }
                game.Run(2);
                const std::vector<Vec2> walkable = WalkableFrom(sources);
                for (const Ref<ItemDropEntity>& drop : FindComponents<ItemDropEntity>()) {
                    const Vec2 place = drop->Owner().Position2D();
                    const auto distance = [place](Vec2 cell) { return Distance(cell, place); };
                    EXPECT_TRUE(drop->Settled());
                    EXPECT_LT(distance(std::ranges::min(walkable, {}, distance)), reach)
                        << "a drop at " << place.x << ", " << place.y;
                }
            }
        }
    }
}

TEST(Treasure, EveryStatUpgradeWaitsInAChestAndThoseOfTheDunesToughenThePlayer) {
    StartedGame game;
    std::set<std::string> inChests;
    for (const Ref<LevelDef>& level : DataManager::Instance()->levelDefs) {
        for (const Ref<RegionDef>& region : level->regions) {
            SceneManager::Instance()->GoToRegion(region, "default");
            game.AwaitArrival();
            game.Run(0.5f);
            for (const Ref<TreasureChestEntity>& chest : FindComponents<TreasureChestEntity>()) {
                for (const Ref<EntityItemDrops>& loot : chest->Owner().GetComponentsInChildren<EntityItemDrops>()) {
                    for (const Ref<ItemDrop>& drop : loot->Drops) {
                        if (const Ref<StatUpgradeDrop> upgrade = drop.As<StatUpgradeDrop>())
                            inChests.insert(upgrade->GetItemDef()->Name());
                    }
                }
            }
        }
    }
    std::set<std::string> all;
    for (const Ref<StatUpgrade>& upgrade : Resources::LoadAll<StatUpgrade>("StatUpgrades"))
        all.insert(upgrade->Name());
    EXPECT_EQ(inChests, all);

    SceneManager::Instance()->GoToRegion(Content::Load<RegionDef>("Assets/Regions/Dunes"), "default");
    game.AwaitArrival();
    EntityStats& stats = *StartedGame::Player().GetComponent<EntityStats>();
    ASSERT_EQ(stats.Defense(), 0);
    for (const std::string_view id : {"dunes-cliff-ruin", "dunes-shore-ruin"})
        Chest(id)->Open();
    game.Run(2);
    for (const Ref<StatUpgradeDropEntity>& drop : FindComponents<StatUpgradeDropEntity>()) {
        StartedGame::Player().Owner().SetPosition(drop->Owner().Position());
        game.Run(1);
    }
    EXPECT_EQ(stats.MaxHealth(), 120);
    EXPECT_EQ(stats.Defense(), 4) << "half the player's base defense";
}

}
