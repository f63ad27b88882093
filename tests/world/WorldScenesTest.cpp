/*
 * Plays the shipped regions in a started game and checks that their layout works for a player:
 * free cells have room to stand, a narrow corner can be left, exits arrive where they should, and
 * the sandcastle is layered correctly around the player. Each test builds its own StartedGame and
 * moves the player directly, to a marker or with held keys. After a region change the tests wait
 * for arrival before they look up objects, markers or grid cells, as these belong to the region
 * that has just loaded.
 */
#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "support/StartedGame.h"
#include "world/props/BreakableProp.h"
#include "world/props/Door.h"
#include "world/props/PushableProp.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {

using namespace Engine;

// A path leads through the centres of cells, and a walker who cannot reach one gives up. Where this fails, paint the
// cell in the map's Collision layer, make the scenery's collider smaller, or make a prop a PathfindingObstacle.
TEST(WorldScenes, SceneryLeavesRoomToStandInEveryFreeCell) {
    StartedGame game;
    const Ref<SceneManager> scenes = SceneManager::Instance();
    for (const Ref<RegionDef>& region : Content::LoadAll<RegionDef>("Assets/Regions")) {
        scenes->GoToRegion(region, "default");
        game.AwaitArrival();
        // Found anew for each region once the player has arrived, since standsFast compares every
        // collider with this root.
        const Ref<SceneObject> scenery = FindObject("Region");
        // The story's characters and the props, such as chests, are placed on top of the scenery.
        const auto isPlaced = [](const SceneObject& owner) {
            const std::string path = owner.Path();
            return path.starts_with("Story/") || path.starts_with("Props/");
        };
        // Gates, crates and what breaks are left out of the grid, since they open, move and go.
        const auto standsFast = [&](const Collider2D& collider) {
            // The exemptions bind only to the placed objects in the second half of the test; a
            // collider inside Region counts whatever its kind. A Door is looked for on the owner
            // alone, the other two props on its parents as well.
            const SceneObject& owner = collider.Owner();
            return owner.IsInside(*scenery) ||
                   (isPlaced(owner) && !collider.IsTrigger() && !owner.GetComponent<Door>() &&
                    !owner.GetComponentInParent<PushableProp>() && !owner.GetComponentInParent<BreakableProp>());
        };
        // Half the width of the circle's bounds is its radius. The offset is needed because a
        // walker's position, not its feet, goes to the cell's centre: with the player at (3, 4)
        // and feet centred on (3, 4.25), the cell at (10.5, 7.5) is probed at (10.5, 7.75).
        const Rect feet = game.Player().GetComponent<CircleCollider2D>()->Bounds();
        const Vec2 offset = feet.Center() - game.Player().Owner().Position2D();
        for (const auto& cell : scenes->worldGrid->Nodes()) {
            if (cell.isSolid)
                continue;
            const Vec2 center = scenes->worldGrid->WorldPointFromNode(cell);
            for (const Ref<Collider2D>& collider : Physics::OverlapCircle(center + offset, feet.Width() / 2)) {
                EXPECT_FALSE(standsFast(*collider)) << fmt::format("{} at ({}, {}) in {}", collider->Owner().Name(),
                                                                   center.x, center.y, region->Name());
            }
        }
    }
}

TEST(WorldScenes, TheCornerByBramsStallLeadsOutThreeWays) {
    // In world units, measured straight from the start, so a walk that ends exactly 1.2 away does
    // not count as a way out.
    constexpr float away = 1.2f;
    StartedGame game({.region = "Quay", .marker = "game-1"});
    // Between the anchor, the picture stand and Bram.
    for (const Vec2& corner : {Vec2(20.5f, 16.4f), Vec2(20.8f, 16.8f), Vec2(21.2f, 15.9f)}) {
        SCOPED_TRACE(fmt::format("{}, {}", corner.x, corner.y));
        int waysOut = 0;
        for (const Key key : {Key::A, Key::D, Key::W, Key::S}) {
            // Each key starts from the same corner again. The start is read only after two steps,
            // so a shift caused by the placement itself is not counted as walking.
            game.Player().Owner().SetPosition(corner);
            game.Step(2);
            const Vec2 start = game.Player().Owner().Position2D();
            game.hands.Hold(key, 0.4f);
            waysOut += Distance(game.Player().Owner().Position2D(), start) > away ? 1 : 0;
        }
        EXPECT_GE(waysOut, 3);
    }
}

TEST(WorldScenes, EveryExitLeadsOnWithoutBouncingBack) {
    StartedGame game;
    const Ref<SceneManager> scenes = SceneManager::Instance();
    for (const Ref<RegionDef>& region : Content::LoadAll<RegionDef>("Assets/Regions")) {
        for (const RegionTransitionDef& transition : region->transitions) {
            SCOPED_TRACE(transition.id);
            // The transition before this one left the player in another region, so each starts
            // again from the default marker.
            scenes->GoToRegion(region, "default");
            game.AwaitArrival();
            game.Player().MoveToPosition(scenes->GetMarkerPositionByLabel(transition.transitionPointName));
            // Stops the whole test if no loading begins, since the arrival checks below would then
            // say nothing about this exit.
            ASSERT_TRUE(game.RunUntil([&] { return scenes->IsLoading(); }));
            game.AwaitArrival();
            // Half a second is time for an exit at the arrival point to fire. A bounce would show
            // as a load under way or as a different current region.
            game.Run(0.5f);
            EXPECT_EQ(scenes->currentRegion, transition.targetRegion);
            EXPECT_FALSE(scenes->IsLoading());
            // The label is looked up in the region reached, so this holds only if the player
            // stands at the marker there.
            EXPECT_LT(Distance(game.Player().Owner().Position2D(),
                               scenes->GetMarkerPositionByLabel(transition.targetSpawnPointName)),
                      0.1f);
        }
    }
}

TEST(WorldScenes, ThePlayerBesideOrBeforeTheSandcastleIsDrawnInFrontOfIt) {
    StartedGame game({.region = "Dunes"});
    const Ref<SceneObject> castle = FindObject("Sandcastle");
    const Rect footprint = castle->GetComponent<BoxCollider2D>()->Bounds();
    const float reach = game.Player().GetComponent<CircleCollider2D>()->Bounds().Width() / 2;
    // Sorts the renderers afresh at each call and compares the first draw step that belongs to
    // each object. A later step paints over an earlier one, so the higher index is in front.
    const auto isInFront = [&] {
        RenderSystem& render = GetSystem<RenderSystem>();
        DrawOrder order;
        const auto steps = order.Sort(render.renderers, render.groups);
        const auto indexOf = [&](const SceneObject& owner) {
            return std::ranges::find_if(
                       steps, [&](const DrawOrder::Step& step) { return step.renderer->Owner().IsInside(owner); }) -
                   steps.begin();
        };
        return indexOf(game.Player().Owner()) > indexOf(*castle);
    };
    // With a footprint from (0, 0) to (4, 2) and a reach of 0.25, the spots are (2, -0.25), (4.25,
    // 0.1), (4.25, 1.95), (-0.25, 1) and (2, 2.25). Only the last lies beyond the back edge, and
    // only there may the castle cover the player.
    const std::tuple<std::string, Vec2, bool> cases[] = {
        {"before it", {footprint.Center().x, footprint.min.y - reach}, true},
        {"beside its front", {footprint.max.x + reach, footprint.min.y + 0.1f}, true},
        {"beside its back", {footprint.max.x + reach, footprint.max.y - 0.05f}, true},
        {"on the left, halfway", {footprint.min.x - reach, footprint.Center().y}, true},
        {"behind it", {footprint.Center().x, footprint.max.y + reach}, false},
    };
    for (const auto& [where, spot, isExpectedInFront] : cases) {
        game.Player().Owner().SetPosition(spot);
        game.Step(2);
        EXPECT_EQ(isInFront(), isExpectedInFront) << where;
    }
}

}
