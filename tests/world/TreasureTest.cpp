/*
 * Follows loot from chests, crates and spawned coins to the ground and into the player's pocket,
 * across region changes, saves and restarts. The tests cause a drop, let game time run while it
 * flies and settles, then compare places, counts and player data. Some walk and press keys as a
 * player does, while others open chests or set positions directly to save time. Helpers find
 * objects by marker, place or ID; another group judges whether a drop can be reached, flooding the
 * path grid for free cells and then asking physics about the last stretch. A Ref that turns empty
 * is the sign that its object has been picked up or broken.
 */
#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/camera/CameraController2D.h"
#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "characters/movement/AStarGrid.h"
#include "combat/SkillGame.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/definitions/StatUpgrade.h"
#include "foundation/inventory/InventoryManager.h"
#include "foundation/scenes/SceneManager.h"
#include "support/StartedGame.h"
#include "support/players/MenuPlayer.h"
#include "support/players/Walker.h"
#include "ui/UIManager.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "ui/popups/ItemPopupsController.h"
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

// Measures from the objects' positions, without regard to walls. At least one T must be in the
// scene, because the minimum of an empty range is undefined.
template <class T>
Ref<T> NearestTo(Vec2 place) {
    const auto distance = [place](const Ref<T>& found) { return Distance(found->Owner().Position2D(), place); };
    return std::ranges::min(FindComponents<T>(), {}, distance);
}

// Looks the marker up in the current region, so the same label must be asked for again after a
// change of region.
Vec2 Marker(const std::string& label) {
    return SceneManager::Instance()->GetMarkerPositionByName(label);
}

// Gives null when no chest in the active scene has the ID. Most callers use the result directly,
// so the ID must belong to the region they are in. After a restart the chest has to be looked up
// again.
Ref<TreasureChestEntity> Chest(std::string_view id) {
    for (const Ref<TreasureChestEntity>& chest : FindComponents<TreasureChestEntity>()) {
        if (chest->ID() == id)
            return chest;
    }
    return nullptr;
}

/// Turns the player to face that way along x, as a player taps the key.
void Face(Walker& walker, float x) {
    // The sign of the x scale tells which way the player faces, so a negative product means the
    // other way: scale 1 and x -1 give -1. A player who already faces that way does not move. The
    // last, zero steer stops the walk.
    if (StartedGame::Player().Owner().LocalScale().x * x < 0) {
        walker.Steer({x, 0});
        walker.Steer({x, 0});
        walker.Steer(Vec2(0));
    }
}

/// A seed that follows from the name alone.
std::uint64_t SeedFor(std::string_view name, int visit) {
    // This is the 64-bit FNV-1a hash, with the visit added to its start value so that visits to
    // one region differ. It is written out because std::hash may give other values with another
    // standard library, and the throws would then change. Overflow wraps, as unsigned arithmetic
    // does, and the cast to unsigned char keeps the sign of a char out of the result.
    std::uint64_t seed = 0xcbf29ce484222325 + static_cast<std::uint64_t>(visit);
    for (const char letter : name)
        seed = (seed ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return seed;
}

/// The free cells that can be walked to from the free cell nearest to any of the points.
std::vector<Vec2> WalkableFrom(const std::vector<Vec2>& sources) {
    // A breadth-first flood over the path grid. The result holds a free cell once at most, with
    // the starting cells first, and is empty when there are no sources.
    AStarGrid& grid = *SceneManager::Instance()->worldGrid;
    std::vector<bool> seen(grid.Nodes().size());
    std::vector<const Node*> cells;
    const auto visit = [&](const Node* cell) {
        // The pointer difference is the cell's index, which needs the cell to lie in the grid's
        // own node array. Copies of nodes must not be passed.
        const auto index = static_cast<std::size_t>(cell - grid.Nodes().data());
        if (!cell->isSolid && !seen[index])
            cells.push_back(cell);
        // Solid cells are marked too, though never listed, so the flood stops at them.
        seen[index] = true;
    };
    for (const Vec2& source : sources) {
        const auto distance = [&](const Node& cell) {
            // Makes any free cell nearer than a solid one. A chest's own cell may be solid, and
            // the flood then starts from the closest free cell beside it.
            return cell.isSolid ? 1e9f : Distance(Vec2(grid.WorldPointFromNode(cell)), source);
        };
        visit(&*std::ranges::min_element(grid.Nodes(), {}, distance));
    }
    std::vector<Node*> neighbours;
    // The list grows while it is walked, so the loop goes by index: an iterator would be invalid
    // once the vector reallocates.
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

// Triggers can be walked through, and the player's own collider would otherwise block each place
// near the player.
bool Blocks(const Ref<Collider2D>& collider) {
    return !collider->IsTrigger() && &collider->Owner() != &StartedGame::Player().Owner();
}

/// Whether the player's body fits there, with nothing solid under it.
bool BodyFits(const CircleCollider2D& body, Vec2 place) {
    // The circle's centre is the object's position plus the collider's offset, so `place` means
    // where the player object would stand.
    return std::ranges::none_of(Physics::OverlapCircle(place + body.Offset(), body.Radius()), Blocks);
}

// A ray has no width, so this finds walls between the two points but not gaps too narrow for the
// body; the body itself is tested at the end point alone.
bool IsLineClear(Vec2 from, Vec2 to) {
    const RayFilter filter{.hitsAreas = false};
    return std::ranges::none_of(Physics::RaycastAll(from, to - from, Distance(from, to), filter),
                                [](const RayHit& hit) { return Blocks(hit.collider); });
}

/// Whether the player, walking in from one of the free cells, can come near enough to touch a drop there: the grid's
/// cells are coarser than what stands in them, so a drop may lie in a cell that an obstacle takes only in part.
bool CanTouch(const ItemDropEntity& drop, const std::vector<Vec2>& walkable) {
    const auto& body = *StartedGame::Player().GetComponent<CircleCollider2D>();
    // Two circles touch when their centres are as far apart as both radii together: 0.3 and 0.2
    // touch at 0.5.
    const float touch = body.Radius() + drop.GetComponent<CircleCollider2D>()->Radius();
    const Vec2 place = drop.Owner().Position2D();
    constexpr int directions = 16;
    // How far from a free cell's centre the player is taken to walk straight on.
    constexpr float fromCell = 1.5f;
    // Tries the drop's own place first, then rings at half the touching distance and almost all of
    // it. With a touching distance of 0.5 the outer ring lies at 0.475, so the circles still
    // overlap a little. This finds a place for drops that lie close to a wall.
    for (const float share : {0.f, 0.5f, 0.95f}) {
        for (int turn = 0; turn < directions; ++turn) {
            const float angle = glm::two_pi<float>() * static_cast<float>(turn) / directions;
            const Vec2 stand = place + Vec2(std::cos(angle), std::sin(angle)) * touch * share;
            const auto distance = [stand](Vec2 cell) { return Distance(cell, stand); };
            // `walkable` must not be empty here, since the minimum needs an element.
            const Vec2 cell = std::ranges::min(walkable, {}, distance);
            // All three must hold: a free cell close by, room for the body, and nothing solid on
            // the straight way between them. The cheap distance test comes first and spares the
            // physics queries.
            if (distance(cell) < fromCell && BodyFits(body, stand) && IsLineClear(cell, stand))
                return true;
        }
    }
    return false;
}

}

TEST(Treasure, TheGardenOpensToAPushedCrateAndItsChestStaysLooted) {
    SkillGame game({"gravitygun", "goldmagnet"}, {.region = "Quay", .marker = "garden-outside"});
    Walker walker(game, game.hands, WalkBy::Keys);
    const Ref<Door> gate = NearestTo<Door>(Marker("garden-door"));
    const Ref<Lever> plate = NearestTo<Lever>(Marker("garden-outside"));
    // Makes sure that the plate answers to weight and is linked to this gate; otherwise the push
    // would prove nothing about the gate.
    ASSERT_TRUE(plate->requiresPressure && Contains(plate->doorsToOpen, gate));
    const Vec2 crate = NearestTo<PushableProp>(plate->Owner().Position2D())->Owner().Position2D();
    // The direction from crate to plate, with length 1. The player stands 1.8 behind the crate on
    // that line: with the crate at (4, 0) and the plate at (6, 0), that is (2.2, 0).
    const Vec2 push = Normalized(plate->Owner().Position2D() - crate);
    ASSERT_TRUE(walker.WalkTo(crate - 1.8f * push));
    // The player can face just left or right, so the sign of x is what counts.
    Face(walker, push.x);
    game.hands.Tap(game.skillKey);
    ASSERT_TRUE(game.RunUntil([&gate] { return gate->isOpen; }, 3));

    const Ref<TreasureChestEntity> chest = Chest("quay-garden");
    ASSERT_TRUE(walker.WalkTo(Marker("garden"), 0.3f, 20));
    // Stops just below the chest. No key is pressed, so coming this near is what opens it.
    ASSERT_TRUE(walker.WalkTo(chest->Owner().Position2D() - Vec2(0, 0.6f)));
    ASSERT_TRUE(game.RunUntil([&chest] { return chest->Opened(); }, 2));
    // The light that bursts from the opened lid is put out again by its own clip.
    const Ref<SceneObject> glint = chest->Owner().Find("Glint");
    // The light is still off at the moment the chest reports itself opened. Both changes, on and
    // then off again, are therefore seen to happen.
    ASSERT_TRUE(glint && !glint->ActiveSelf());
    EXPECT_TRUE(game.RunUntil([&glint] { return glint->ActiveSelf(); }, 1));
    game.Run(1.5f);
    EXPECT_FALSE(glint->ActiveSelf());
    // The model ship's piece lands just behind the player, over their picture, and is taken; its page is closed.
    const Ref<UI::Menus::ItemPopupsController> popups = UIManager::Instance()->ItemDetails();
    ASSERT_TRUE(popups->IsOpen());
    // The page has to be closed before the player can go on to use a skill.
    game.hands.Tap(Key::Escape);
    ASSERT_TRUE(game.RunUntil([&popups] { return !popups->IsOpen(); }, 1));
    const int coins = Count(FindComponents<CurrencyDropEntity>());
    ASSERT_GT(coins, 0);

    // The gold magnet draws every coin in reach to the player, who stands still.
    const int purse = StartedGame::Data().currency;
    Face(walker, 1);
    game.hands.Tap(game.skillKey);
    ASSERT_TRUE(game.RunUntil([] { return FindComponents<CurrencyDropEntity>().empty(); }, 4));
    EXPECT_GE(StartedGame::Data().currency, purse + coins);

    MenuPlayer menus(game, game.hands, MenuDevice::Keyboard);
    // Saved through the pause menu, as a player would, and then loaded by the restart.
    menus.Pause();
    menus.Choose("Save game");
    game.Restart();
    game.Run(1);
    // The chest comes back open, without replaying its light or throwing its coins a second time.
    EXPECT_TRUE(Chest("quay-garden")->Opened());
    EXPECT_FALSE(Chest("quay-garden")->Owner().Find("Glint")->ActiveSelf());
    EXPECT_TRUE(FindComponents<CurrencyDropEntity>().empty());
}

TEST(Treasure, WhatAChestThrewOutLiesWhereItLandedUntilPickedUpAcrossVisitsAndSaves) {
    StartedGame game({.region = "Dunes"});
    const auto lying = [] {
        // A multiset, because equal items may round to the same place, and because the order in
        // which drops are found must not matter. Places are rounded to two decimals, so tiny
        // differences after a load do not count.
        std::multiset<std::string> drops;
        for (const Ref<ItemDropEntity>& drop : FindComponents<ItemDropEntity>()) {
            const Vec2 place = drop->Owner().Position2D();
            drops.insert(fmt::format("{} ({:.2f}, {:.2f})", drop->ItemData()->Name(), place.x, place.y));
        }
        return drops;
    };
    const auto pickUp = [&game](const Ref<ItemDropEntity>& drop) {
        // Puts the player right on the drop. The half second lets the touch be noticed, and
        // neighbouring drops may be taken with it.
        StartedGame::Player().Owner().SetPosition(drop->Owner().Position());
        game.Run(0.5f);
    };
    const auto shipPieces = [] {
        return InventoryManager::Instance()->collectablesInventory->GetItemAmount(
            Content::Load<ItemDef>("Assets/Collectables/ModelShip"));
    };
    const int piecesBefore = shipPieces();

    Chest("dunes-cliff-ruin")->Open();
    game.Run(2);
    const auto thrown = lying();
    // Enough drops that a later comparison says something.
    ASSERT_GE(thrown.size(), 10u);
    // A coin as far from the two prizes as can be, which stay where they are.
    const auto prizes = FindComponents<PrizeDropEntity>();
    ASSERT_EQ(prizes.size(), 2u);
    const auto awayFromPrizes = [&prizes](const Ref<CurrencyDropEntity>& coin) {
        // Starts at infinity so that the first prize always replaces it. The result is the
        // distance to the nearer prize, and the coin where this is largest is the one picked up.
        float nearest = std::numeric_limits<float>::infinity();
        for (const Ref<PrizeDropEntity>& prize : prizes)
            nearest = std::min(nearest, Distance(prize->Owner().Position2D(), coin->Owner().Position2D()));
        return nearest;
    };
    pickUp(std::ranges::max(FindComponents<CurrencyDropEntity>(), {}, awayFromPrizes));
    const auto left = lying();
    // Not tested for exactly one fewer, since coins lying close together may go at once. Both
    // prizes must still be there, because they are counted after the restart.
    ASSERT_LT(left.size(), thrown.size());
    ASSERT_EQ(FindComponents<PrizeDropEntity>().size(), 2u);

    // Leaving takes the region's drops away with its scene, so what lies there on return was put
    // back from the record of the drops.
    SceneManager::Instance()->GoToRegion(Content::Load<RegionDef>("Assets/Regions/Market"), "default");
    game.AwaitArrival();
    SceneManager::Instance()->GoToRegion(Content::Load<RegionDef>("Assets/Regions/Dunes"), "default");
    game.AwaitArrival();
    game.Run(0.5f);
    EXPECT_EQ(lying(), left) << "after the player came back";
    // Tests the same record a second way, written to the save and read by a new start.
    ASSERT_TRUE(DataManager::Instance()->SavePlayerData());
    game.Restart();
    game.Run(0.5f);
    EXPECT_EQ(lying(), left) << "in the resumed game";

    // Searches anew in each round, since one stop may collect several drops and leave older
    // results empty.
    while (!FindComponents<ItemDropEntity>().empty())
        pickUp(FindComponents<ItemDropEntity>().front());
    // One piece and one upgrade, although the region was loaded several times: the drops put back
    // must not be given twice.
    EXPECT_EQ(shipPieces(), piecesBefore + 1);
    EXPECT_EQ(std::ranges::count(StartedGame::Data().ownedStatUpgrades, "Health"), 1);
    EXPECT_TRUE(StartedGame::Data().chestDropsOnGround.empty());
    ASSERT_TRUE(DataManager::Instance()->SavePlayerData());
    game.Restart();
    game.Run(0.5f);
    EXPECT_TRUE(Chest("dunes-cliff-ruin")->Opened());
    // Neither the emptied record nor the opened chest may bring anything back after another
    // restart.
    EXPECT_TRUE(FindComponents<ItemDropEntity>().empty());
}

TEST(Treasure, WhatAChestThrowsAsThePlayerLeavesLiesWhereItWasToLandOnTheirReturn) {
    StartedGame game({.region = "Dunes"});
    Chest("dunes-cliff-ruin")->Open();
    // The first few are in the air, the rest not yet thrown.
    game.Run(0.1f);
    // Collects where the drops are going to land, not where they are. Those still waiting to be
    // thrown are among them already, so the count must reach ten this early.
    std::multiset<std::string> meant;
    for (const Ref<ItemDropEntity>& drop : FindComponents<ItemDropEntity>()) {
        const Vec2 spot = drop->LandingSpot();
        meant.insert(fmt::format("{} ({:.2f}, {:.2f})", drop->ItemData()->Name(), spot.x, spot.y));
    }
    ASSERT_GE(meant.size(), 10u);
    // At least one drop has to be under way, or this would be no more than the case of loot that
    // has landed.
    ASSERT_TRUE(
        std::ranges::any_of(FindComponents<ItemDropEntity>(), [](const auto& drop) { return !drop->Settled(); }));

    SceneManager::Instance()->GoToRegion(Content::Load<RegionDef>("Assets/Regions/Market"), "default");
    game.AwaitArrival();
    SceneManager::Instance()->GoToRegion(Content::Load<RegionDef>("Assets/Regions/Dunes"), "default");
    game.AwaitArrival();
    // Read straight after the arrival, with no time for flying: the drops must already lie at the
    // spots they were meant for.
    std::multiset<std::string> lying;
    for (const Ref<ItemDropEntity>& drop : FindComponents<ItemDropEntity>()) {
        const Vec2 place = drop->Owner().Position2D();
        lying.insert(fmt::format("{} ({:.2f}, {:.2f})", drop->ItemData()->Name(), place.x, place.y));
    }
    EXPECT_EQ(lying, meant);
}

TEST(Treasure, TheCoinMagnetPullsCoinsThatComeNear) {
    SkillGame game({"coinmagnet"});
    const Ref<SceneObject> coin = game.Spawn("Templates/Loot/Coin");
    // The coin is spawned from a bare template, so it is told what it holds before the player can
    // collect it.
    coin->GetComponent<CurrencyDropEntity>()->SetItemData(Content::Load<ItemDrop>("Assets/Drops/Coin"));
    coin->SetPosition(Vec3(SkillGame::Position() + Vec2(1.5f, 0), 0));
    const int purse = StartedGame::Data().currency;
    // The player stands still and the coin starts 1.5 away, so it can vanish within the time only
    // by being drawn in.
    ASSERT_TRUE(game.RunUntil([&coin] { return !coin; }, 3));
    EXPECT_EQ(StartedGame::Data().currency, purse + 1);
}

namespace {

/// A coin lying this far beside the middle of the player's picture, where its top, bottom or side is at `from`.
Ref<SceneObject> LayCoin(HeadlessGame& game, Vec2 from, Vec2 offset) {
    // The coin is set down without being launched, so it lies still unless something draws it. The
    // returned Ref turns empty once it is collected.
    const Ref<SceneObject> coin = game.Spawn("Templates/Loot/Coin");
    coin->GetComponent<CurrencyDropEntity>()->SetItemData(Content::Load<ItemDrop>("Assets/Drops/Coin"));
    coin->SetPosition(Vec3(from + offset, 0));
    return coin;
}

// Returns a copy in world coordinates, taken at the call, so it does not follow a player who moves
// later. The scene must have a player.
Rect Body() {
    return *EntityManager::Instance()->PlayerBody();
}

}

TEST(Treasure, ACoinIsPickedUpWhereverItLiesOverThePlayersPictureAndNotBesideIt) {
    SkillGame game({"nanoblaster"});
    // Lets the player's picture settle before it is measured.
    game.Run(0.5f);
    const Rect body = Body();
    EXPECT_GT(body.Height(), 1.5f) << "the picture stands from the feet to the top of the head";
    const Vec2 middle = body.Center();
    struct Case {
        const char* where;
        Vec2 place;
        bool isPickedUp;
    };
    // The places are derived from the measured rectangle, so they fit whatever size the picture
    // has: 0.1 and 0.2 lie inside its edges, 0.6 lies outside.
    const std::vector<Case> cases = {
        {"on the chest", middle, true},
        {"on the head", {middle.x, body.max.y - 0.2f}, true},
        {"at the feet", {middle.x, body.min.y + 0.1f}, true},
        {"above the head", {middle.x, body.max.y + 0.6f}, false},
        {"beside the chest", {body.max.x + 0.6f, middle.y}, false},
    };
    for (const auto& [where, place, isPickedUp] : cases) {
        const Ref<SceneObject> coin = LayCoin(game, place, {0, 0});
        game.Run(0.5f);
        EXPECT_EQ(!coin, isPickedUp) << where;
        // A coin that was not picked up is removed, so that it cannot be collected during the next
        // case.
        if (coin)
            Destroy(*coin);
    }
}

TEST(Treasure, TheCoinMagnetGathersEveryCoinWithinTwoStepsOfThePlayersPicture) {
    SkillGame game({"coinmagnet"});
    game.Run(0.5f);
    const Rect body = Body();
    const Vec2 middle = body.Center();
    const int purse = StartedGame::Data().currency;
    // A step and a half out from the head, the side, the feet and a corner: all hop into the pocket.
    constexpr float near = 1.5f;
    // The distances count from the edges of the picture and not from its middle. The diagonal
    // offset is divided by the root of 2 to keep the same length: about 1.06 along both axes makes
    // 1.5.
    std::vector<Ref<SceneObject>> coins = {
        LayCoin(game, {middle.x, body.max.y}, {0, near}),
        LayCoin(game, {body.max.x, middle.y}, {near, 0}),
        LayCoin(game, {body.min.x, body.max.y}, Vec2(-near, near) / std::sqrt(2.f)),
        LayCoin(game, {middle.x, body.min.y}, {0, -near}),
    };
    const auto allGone = [&coins] {
        // A Ref to a destroyed coin converts to false, so none may still be true.
        return std::ranges::none_of(coins, [](const Ref<SceneObject>& coin) { return static_cast<bool>(coin); });
    };
    ASSERT_TRUE(game.RunUntil(allGone, 4));
    EXPECT_EQ(StartedGame::Data().currency, purse + 4);
    // Out of reach, it stays where it lies.
    const Ref<SceneObject> far = LayCoin(game, {middle.x, body.max.y}, {0, 3});
    const Vec3 lies = far->Position();
    game.Run(2);
    ASSERT_TRUE(far);
    // Compared exactly, since a coin that nothing pulls does not move at all.
    EXPECT_EQ(far->Position(), lies);
}

TEST(Treasure, ABrokenCrateStaysAwayForItsRespawnTime) {
    SkillGame game({"nanoblaster"}, {.region = "Quay", .marker = "villager-7"});
    Walker walker(game, game.hands, WalkBy::Keys);
    const Ref<BreakableProp> crate = NearestTo<BreakableProp>(Marker("villager-7"));
    const Vec2 place = crate->Owner().Position2D();
    // Stands 0.9 to the right of the crate, hence the turn to the left before shooting.
    ASSERT_TRUE(walker.WalkTo(place + Vec2(0.9f, 0)));
    Face(walker, -1);
    const auto isBroken = [&crate] { return !crate; };
    // The key is held down until the crate is gone, as one shot need not be enough.
    game.hands.Press(SkillGame::actionKey);
    ASSERT_TRUE(game.RunUntil(isBroken, 10));
    game.hands.Release(SkillGame::actionKey);

    // Searches by place, because the old Ref stays empty for good: a crate that comes back is a
    // new object.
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
    // Guards the check after it: if the trip took longer than the respawn time, a missing crate
    // would say nothing about staying away.
    ASSERT_LT(Time::Now() - brokenAt, EntityManager::Instance()->breakablePropsRespawnSeconds);
    EXPECT_FALSE(isBack());
    // Waits out the full time and then leaves again, since the crate is looked for after the
    // region has been loaded afresh.
    game.Run(EntityManager::Instance()->breakablePropsRespawnSeconds);
    leaveAndReturn();
    EXPECT_TRUE(isBack());
}

TEST(Treasure, LootLandsWhereThePlayerCanPickItUp) {
    StartedGame game;
    for (const Ref<LevelDef>& level : DataManager::Instance()->levelDefs) {
        for (const Ref<RegionDef>& region : level->regions) {
            for (int visit = 0; visit < 3; ++visit) {
                SCOPED_TRACE(testing::Message() << region->Name() << ", visit " << visit);
                // Each region draws from a seed of its own, so that a region added elsewhere changes nothing here.
                Runtime::Current().random = RandomGenerator(SeedFor(region->Name(), visit));
                // Chests and crates are remembered across visits. Both records are cleared before
                // the region loads, so its scene is built with closed chests and whole crates each
                // time.
                StartedGame::Data().openedChests.clear();
                EntityManager::Instance()->breakablePropStates.clear();
                SceneManager::Instance()->GoToRegion(region, "default");
                game.AwaitArrival();
                game.Run(0.5f);

                // The places where loot starts. The free cells are flooded from here, because a
                // player who opens a chest or breaks a crate stands beside it.
                std::vector<Vec2> sources;
                for (const Ref<TreasureChestEntity>& chest : FindComponents<TreasureChestEntity>()) {
                    sources.push_back(chest->Owner().Position2D());
                    chest->Open();
                }
                for (const Ref<BreakableProp>& prop : FindComponents<BreakableProp>()) {
                    // Props without drops are left standing. They throw nothing, and so they stay
                    // as obstacles in the check.
                    if (prop->GetComponent<EntityItemDrops>()) {
                        sources.push_back(prop->Owner().Position2D());
                        prop->Die();
                    }
                }
                // Time for the throws to end; the check below insists that they have settled.
                game.Run(2);
                const std::vector<Vec2> walkable = WalkableFrom(sources);
                for (const Ref<ItemDropEntity>& drop : FindComponents<ItemDropEntity>()) {
                    const Vec2 place = drop->Owner().Position2D();
                    EXPECT_TRUE(drop->Settled());
                    EXPECT_TRUE(CanTouch(*drop, walkable)) << "a drop at " << place.x << ", " << place.y;
                }
            }
        }
    }
}

// With the player in a corner of the Quay the camera stops at the region's edge, and the buttons in the screen's
// corners lie over the ground: coins thrown out from under them come down where they can be seen and clicked on.
TEST(Treasure, LootComesDownClearOfTheOnScreenButtons) {
    StartedGame game;
    SceneManager::Instance()->GoToRegion(Content::Load<RegionDef>("Assets/Regions/Quay"), "default");
    game.AwaitArrival();
    const CameraController2D& cam = *CharacterInputManager::Instance()->cam;
    // The area that the camera keeps its view within, built from its centre and size.
    const Rect bounds = Rect::FromCenter(cam.BoundsOrigin, {cam.BoundsWidth, cam.BoundsHeight});
    constexpr float inset = 2;
    constexpr int coinsPerButton = 6;
    int coins = 0;
    for (const Vec2& corner :
         {bounds.min, bounds.max, Vec2(bounds.min.x, bounds.max.y), Vec2(bounds.max.x, bounds.min.y)}) {
        // Moves the corner inwards by the inset: in an area from (0, 0) to (30, 20), the corner
        // (30, 20) becomes (28, 18).
        const Vec2 stand = glm::clamp(corner, bounds.min + inset, bounds.max - inset);
        StartedGame::Player().Owner().SetPosition(Vec3(stand, 0));
        // Long enough for the camera to settle, also where it turns to keep the player clear of the buttons.
        game.Run(3);
        // Read after the camera has settled, because the buttons are fixed on the screen while the
        // ground under them shifts with the camera.
        const std::vector<Rect> buttons = UIManager::Instance()->onScreenControlsSystem->ButtonRects();
        ASSERT_FALSE(buttons.empty());
        for (const Rect& button : buttons) {
            for (int coin = 0; coin < coinsPerButton; ++coin) {
                // Puts the coin on the ground under the middle of the button and launches it from
                // there, so that it has to travel to get clear.
                const Ref<SceneObject> drop =
                    LayCoin(game, Camera::Main()->ScreenToWorldPoint(button.Center()), Vec2(0));
                drop->GetComponent<CurrencyDropEntity>()->LaunchFromOrigin(0);
            }
        }
        game.Run(1.5f);
        for (const Ref<ItemDropEntity>& drop : FindComponents<ItemDropEntity>()) {
            ++coins;
            // The coin is round; its outline is checked at a few points, with a little slack between them.
            constexpr float slack = 0.95f;
            const Rect area = drop->GetComponent<Collider2D>()->Bounds();
            const Vec2 seen = Camera::Main()->WorldToScreenPoint(area.Center());
            // The coin's radius in pixels: a coin 0.4 wide at 100 pixels per unit gives 0.95 * 100
            // * 0.4 / 2 = 19. If its centre is under a button the distance is 0 and the check
            // fails.
            const float radius = slack * Camera::Main()->PixelsPerUnit() * area.Width() / 2;
            for (const Rect& button : buttons)
                EXPECT_GT(Distance(button.ClosestPoint(seen), seen), radius)
                    << "a coin under a button, seen at " << seen.x << ", " << seen.y;
            // Cleared away so that the next corner counts just its own coins.
            Destroy(drop->Owner());
        }
        game.Run(0.1f);
    }
    // Coins that land near the player may be collected before they are checked. The minimum keeps
    // the test from passing with hardly any coin examined.
    EXPECT_GE(coins, 40) << "the coins were picked up before they could be looked at";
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
                // The loot may hang on a child of the chest and not on the chest itself, so the
                // children are searched too.
                for (const Ref<EntityItemDrops>& loot : chest->Owner().GetComponentsInChildren<EntityItemDrops>()) {
                    for (const Ref<ItemDrop>& drop : loot->Drops) {
                        // The conversion gives an empty Ref for other kinds of drop, which are
                        // passed over.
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
    // Comparing the sets for equality catches both an upgrade that no chest holds and one in a
    // chest that is not among the defined ones.
    EXPECT_EQ(inChests, all);

    SceneManager::Instance()->GoToRegion(Content::Load<RegionDef>("Assets/Regions/Dunes"), "default");
    game.AwaitArrival();
    EntityStats& stats = *StartedGame::Player().GetComponent<EntityStats>();
    // Fixes the starting point, so that the defense found at the end comes from the upgrades.
    ASSERT_EQ(stats.Defense(), 0);
    for (const std::string_view id : {"dunes-cliff-ruin", "dunes-shore-ruin"})
        Chest(id)->Open();
    game.Run(2);
    for (const Ref<StatUpgradeDropEntity>& drop : FindComponents<StatUpgradeDropEntity>()) {
        // Stands on the upgrades in turn, with a second at each to be picked up and take effect.
        StartedGame::Player().Owner().SetPosition(drop->Owner().Position());
        game.Run(1);
    }
    EXPECT_EQ(stats.MaxHealth(), 120);
    EXPECT_EQ(stats.Defense(), 4) << "half the player's base defense";
}

}
