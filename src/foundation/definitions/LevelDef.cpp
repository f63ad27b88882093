/*
 * Describes levels, their regions and the transitions between them, and checks that a player can
 * really get about in them. Validating a region loads its scene, its neighbours and the levels,
 * then floods the collision map from the arrival markers to learn which cells can be walked to.
 * That flood serves two checks: that each exit's circle touches a reached cell, and that no
 * reached cell is drawn as wall or water. Faults go to the validator as advice with names and
 * coordinates. The helpers keep no results between calls, so each check works from its own search.
 */
#include "foundation/definitions/LevelDef.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/content/Scenes.h"
#include "engine/content/Template.h"
#include "engine/content/Validator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "foundation/scenes/IWayAcross.h"
#include "foundation/scenes/PositionMarker.h"
#include "foundation/scenes/SceneManager.h"

#include <deque>

namespace Brindlecove {

using namespace Engine;

void RegionTransitionDef::Describe(Fields& fields) {
    fields("id", id).Means("names the transition in faults and logs");
    fields("targetRegion", targetRegion).Means("the region it leads to");
    fields("transitionPointName", transitionPointName)
        .Means("the label of the marker in this region where the exit is: a circle that takes the player who walks in");
    fields("targetSpawnPointName", targetSpawnPointName)
        .Means("the label of the marker in the target region where the traveller arrives; keep it out of every exit's "
               "circle there");
    fields("worldStateRequired", worldStateRequired, "state").Means("the exit is shut until this world state holds");
    fields("blockedByWorldState", blockedByWorldState).Means("the exit is shut while this world state holds");
}

void RegionDef::Describe(Fields& fields) {
    fields("id", id).Means("the region's own name, for saved games and logs");
    fields("localizedKey", localizedKey).Means("the key of its name in translations");
    fields("displayName", displayName).Means("its name, shown as the player arrives");
    fields("defaultMusic", defaultMusic, "sound").Means("the tune that plays there");
    fields("defaultCombatMusic", defaultCombatMusic, "sound")
        .Means("the tune of its fights; empty leaves the choice to the scene manager");
    fields("scene", scene).Means("its world scene, by its full path");
    fields("transitions", transitions).Means("the ways out of it, each at a marker of its scene");
    fields("showLevelNotification", showLevelNotification).Means("shows the region's name as the player arrives");
}

namespace {

/// Where the game finds its levels.
constexpr std::string_view levelFolder = "LevelDefs";

// A scene that cannot be found gives an empty list, just like a scene without markers, so callers
// cannot tell the two apart.
std::vector<Ref<PositionMarker>> MarkersOf(const RegionDef& region) {
    const Ref<Scene> world = Scenes::Find(region.scene.sceneName);
    return world ? world->Root().GetComponentsInChildren<PositionMarker>() : std::vector<Ref<PositionMarker>>();
}

// Regions are matched by address, not by id, and empty entries are skipped. If several levels list
// the region, the first one loaded is the answer; if none does, the result is null.
Ref<LevelDef> LevelListing(const RegionDef& region) {
    for (const Ref<LevelDef>& level : Resources::LoadAll<LevelDef>(levelFolder)) {
        if (std::ranges::any_of(level->regions,
                                [&region](const auto& listed) { return listed && &*listed == &region; }))
            return level;
    }
    return {};
}

/// A region is reached only through the level that lists it, best the level of a region that it leads to.
std::string UnlistedFault(const RegionDef& region) {
    std::string level = "a level in Resources/" + std::string(levelFolder);
    // The first transition whose target is listed somewhere replaces the general advice with the
    // file of that level; targets left unset or themselves unlisted are passed over.
    for (const RegionTransitionDef& transition : region.transitions) {
        if (const Ref<LevelDef> beside = transition.targetRegion ? LevelListing(*transition.targetRegion) : nullptr) {
            level = beside->Path() + ".json";
            break;
        }
    }
    return fmt::format("no level lists this region, so nobody can arrive in it: add \"{}\" to \"regions\" in {}",
                       region.Path(), level);
}

/// Whether a player can arrive in the region: where its level starts, or through a transition from another region.
bool IsEntered(const RegionDef& region) {
    const Ref<LevelDef> level = LevelListing(region);
    // The first region of a level needs no transition, since play starts there.
    if (level && !level->regions.empty() && &*level->regions.front() == &region)
        return true;
    return std::ranges::any_of(Content::LoadAll<RegionDef>("Assets/Regions"), [&region](const Ref<RegionDef>& other) {
        return std::ranges::any_of(other->transitions, [&region](const RegionTransitionDef& transition) {
            return transition.targetRegion && &*transition.targetRegion == &region;
        });
    });
}

/// How far outside an exit's circle an arrival marker is moved to, so that the arriving walker's body clears it too.
constexpr float arrivalMargin = 0.5f;

/// The layer of a region's map that blocks walkers and paths.
constexpr std::string_view collisionLayer = "Collision";

Ref<Tilemap> CollisionOf(const RegionDef& region) {
    const Ref<Scene> world = Scenes::Find(region.scene.sceneName);
    if (!world)
        return {};
    // The first layer of that name with a map decides: if it is faulty the result is null, and no
    // later layer is tried. Callers then skip their checks, as a broken layer would give
    // misleading cells.
    for (const Ref<Tilemap>& tiles : world->Root().GetComponentsInChildren<Tilemap>()) {
        if (tiles->layer == collisionLayer && tiles->map)
            return tiles->HasFaultyLayer() ? nullptr : tiles;
    }
    return {};
}

/// The radius of the circle that the scene manager places at each exit.
float ExitRadius() {
    // Stops at the first manager whose trigger template has a circle on its root. A manager
    // without one is passed over, and 0 means that none was found.
    for (const Ref<Template>& source : Content::LoadAll<Template>("Templates")) {
        const Ref<SceneManager> scenes = source->Root().GetComponent<SceneManager>();
        if (!scenes || !scenes->transitionTriggerTemplate)
            continue;
        if (const Ref<CircleCollider2D> circle =
                scenes->transitionTriggerTemplate->Root().GetComponent<CircleCollider2D>())
            return circle->Radius();
    }
    return 0;
}

/// The labels of the markers at which a traveller arrives in the region: "default", and those that other regions'
/// transitions lead to.
std::vector<std::string> ArrivalLabels(const RegionDef& region) {
    // "default" is there even if no transition names it. Duplicates are dropped, so each label is
    // judged once for an exit however many transitions lead to it.
    std::vector<std::string> labels{"default"};
    for (const Ref<RegionDef>& other : Content::LoadAll<RegionDef>("Assets/Regions")) {
        for (const RegionTransitionDef& transition : other->transitions) {
            if (transition.targetRegion && &*transition.targetRegion == &region &&
                std::ranges::find(labels, transition.targetSpawnPointName) == labels.end())
                labels.push_back(transition.targetSpawnPointName);
        }
    }
    return labels;
}

/// ", in Assets/Regions/Cellar's transition cellar-workshop": the transitions whose travellers arrive at the label.
std::string ArrivalsFrom(const RegionDef& region, std::string_view label) {
    std::string text;
    for (const Ref<RegionDef>& other : Content::LoadAll<RegionDef>("Assets/Regions")) {
        for (const RegionTransitionDef& transition : other->transitions) {
            if (transition.targetRegion && &*transition.targetRegion == &region &&
                transition.targetSpawnPointName == label)
                text += fmt::format("{} {}.json's transition {}", text.empty() ? ", in" : " and in", other->Path(),
                                    transition.id);
        }
    }
    return text;
}

/// The cells of the collision map that a walker reaches from where the region is entered.
struct Reach {
    // Null when the region has no usable collision map; the range and the flags are then empty as
    // well.
    Ref<Tilemap> collision;
    CellRange range;
    // One flag for each cell, row by row from the lowest corner of the range. With a minimum of
    // (-2, -1) and a width of 5, cell (0, 1) has index (1 + 1) * 5 + 0 + 2 = 12.
    std::vector<bool> reached;

    // The range is tested first, because the index of a cell outside it would fall in another row
    // or past the end.
    bool Has(Cell cell) const {
        return range.Contains(cell) &&
               reached[static_cast<std::size_t>((cell.y - range.min.y) * range.Size().x + cell.x - range.min.x)];
    }
};

// A breadth-first fill that starts at every arrival marker at once, so a cell counts as reached if
// it can be walked to from at least one of them.
Reach ReachOf(const RegionDef& region) {
    Reach reach{CollisionOf(region), {}, {}};
    if (!reach.collision)
        return reach;
    const Tilemap& collision = *reach.collision;
    reach.range = collision.CellBounds();
    reach.reached.assign(static_cast<std::size_t>(reach.range.Size().x) * reach.range.Size().y, false);
    std::deque<Cell> open;
    // Cells are marked as they are queued, not as they are taken out, so each enters the queue at
    // most once and the fill must end. Tiles are not looked at here: the walking step below tests
    // them itself, while arrival cells and the far ends of ways across count as reached even if a
    // tile covers them.
    const auto visit = [&reach, &open](Cell cell) {
        if (!reach.range.Contains(cell) || reach.Has(cell))
            return;
        reach.reached[static_cast<std::size_t>((cell.y - reach.range.min.y) * reach.range.Size().x + cell.x -
                                               reach.range.min.x)] = true;
        open.push_back(cell);
    };
    for (const std::string& label : ArrivalLabels(region)) {
        for (const Vec2& position : region.MarkerPositions(label))
            visit(collision.WorldToCell(position));
    }
    std::vector<const IWayAcross*> waysAcross;
    if (const Ref<Scene> world = Scenes::Find(region.scene.sceneName)) {
        // The cast picks out whatever component implements the interface, whichever class it
        // belongs to.
        world->Root().ForEachInTree([&waysAcross](const SceneObject& object) {
            for (const auto& component : object.Components()) {
                if (const auto* way = dynamic_cast<const IWayAcross*>(component.get()))
                    waysAcross.push_back(way);
            }
        });
    }
    // The inner loop walks until no new cell turns up; only then are the ways across tried. A way
    // whose start has been reached queues its far end, and that may open ground holding the start
    // of another way, so both steps repeat until a pass adds nothing. Ways count in one direction
    // only, from their start to their end.
    while (!open.empty()) {
        while (!open.empty()) {
            const Cell cell = open.front();
            open.pop_front();
            // Only the four side neighbours count, so the fill does not slip diagonally between
            // two walls that touch at a corner.
            for (const Cell& step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) {
                if (!collision.HasTile(cell + step))
                    visit(cell + step);
            }
        }
        for (const IWayAcross* way : waysAcross) {
            if (reach.Has(collision.WorldToCell(way->WayAcrossFrom())))
                visit(collision.WorldToCell(way->WayAcrossTo()));
        }
    }
    return reach;
}

Rect CellRect(const Tilemap& collision, Cell cell) {
    // Spans from the cell's own corner to the corner of its diagonal neighbour, so cell size and
    // the grid's position are included.
    return {Vec2(collision.CellToWorld(cell)), Vec2(collision.CellToWorld(cell + Cell(1)))};
}

float DistanceTo(const Rect& box, Vec2 point) {
    // Clamping finds the nearest point of the box, so a point inside is at distance 0. For a box
    // from (0, 0) to (1, 1), the point (4, 5) clamps to (1, 1) and lies 5 away.
    return Distance(point, glm::clamp(point, box.min, box.max));
}

/// The tile layers drawn on the collision map's grid, from the lowest to the highest.
std::vector<Ref<Tilemap>> DrawnLayers(Scene& world, const Tilemap& collision) {
    std::vector<Ref<Tilemap>> drawn;
    for (const Ref<Tilemap>& tiles : world.Root().GetComponentsInChildren<Tilemap>()) {
        // Sharing the collision map's parent is what marks a layer as being on its grid.
        // DrawnGround looks up the same cell in each layer, so one from another grid would answer
        // for the wrong place.
        if (&*tiles != &collision && tiles->Enabled() && tiles->map && !tiles->HasFaultyLayer() &&
            tiles->Owner().Parent() == collision.Owner().Parent())
            drawn.push_back(tiles);
    }
    // The sort is stable, so layers equal in both keys keep their scene order, and the later one
    // counts as the upper.
    std::ranges::stable_sort(
        drawn, {}, [](const Ref<Tilemap>& tiles) { return std::pair(tiles->sortingLayer, tiles->sortingOrder); });
    return drawn;
}

/// The part of a picture laid flat over the ground, such as steps cut into a cliff, that hides the tiles beneath it.
struct Decal {
    Ref<SpriteRenderer> renderer;
    /// In the picture's pixels, from its upper-left corner.
    Rect opaque;
    // The pixel size used when the picture was rasterised; it must be the size that the opaque
    // part was measured in.
    Vec2 pictureSize;

    bool Hides(Vec2 world) const {
        const Rect area = renderer->LocalBounds();
        // The point takes the renderer's own depth before it is turned into local space, so a
        // decal placed at another depth is not offset by it.
        const Vec2 local(renderer->Owner().InverseTransformPoint(Vec3(world, renderer->Owner().Position().z)));
        Vec2 point = (local - area.min) / area.Size();
        if (renderer->flipX)
            point.x = 1 - point.x;
        // Local y runs upwards and picture rows run downwards, so it is the unflipped picture that
        // needs turning over. In a picture of 32 by 16 pixels, a point a quarter across and three
        // quarters up becomes (0.25, 0.25), which is pixel (8, 4).
        if (!renderer->flipY)
            point.y = 1 - point.y;
        return opaque.Contains(point * pictureSize);
    }
};

/// The decals of the region that cover any of the cells, each with the largest part of it that nothing shows through.
std::vector<Decal> DecalsOver(Scene& world, const Tilemap& collision, const std::vector<Cell>& cells) {
    // Enough to find the solid part of a decal to a sixteenth of a cell.
    constexpr float pixelsPerUnit = 16;
    std::vector<Decal> decals;
    for (const Ref<SpriteRenderer>& renderer : world.Root().GetComponentsInChildren<SpriteRenderer>()) {
        // Hides spreads one copy of the picture over the local bounds, so only decals in the
        // Simple draw mode are taken.
        if (renderer->sortingLayer != SortingLayer::Named("Decals") || !renderer->sprite || !renderer->Enabled() ||
            renderer->drawMode != SpriteDrawMode::Simple)
            continue;
        const Rect bounds = renderer->Bounds();
        // Comparing bounds is cheap next to rasterising, so decals away from all the cells are
        // dropped first.
        if (std::ranges::none_of(cells, [&](Cell cell) { return bounds.Overlaps(CellRect(collision, cell)); }))
            continue;
        // A sprite of 2 by 0.5 units becomes 32 by 8 pixels. The lower limit of 1 keeps a very
        // thin sprite from rounding to a picture with no width or height.
        const Vec2i size = glm::max(Vec2i(glm::round(renderer->sprite->Size() * pixelsPerUnit)), Vec2i(1));
        const Bitmap picture = renderer->sprite->Rasterise(size.x, size.y);
        if (!picture.IsEmpty())
            decals.push_back({renderer, picture.LargestOpaqueRect(), Vec2(size)});
    }
    return decals;
}

/// Wall if the uppermost ground at some corner of the cell is wall, else water if some is water, else open. The
/// corner's ground shows over the quarter of the cell round it, unless a decal hides the middle of that quarter.
Ground DrawnGround(const std::vector<Ref<Tilemap>>& layers, const std::vector<Decal>& decals, const Tilemap& collision,
                   Cell cell) {
    CornerGrounds shown{};
    // The layers must come lowest first, as DrawnLayers sorts them: each one overwrites the
    // corners where it has ground, and None lets the layer beneath show through.
    for (const Ref<Tilemap>& layer : layers) {
        const CornerGrounds ground = layer->GroundAt(cell);
        for (std::size_t corner = 0; corner < shown.size(); ++corner) {
            if (ground[corner] != Ground::None)
                shown[corner] = ground[corner];
        }
    }
    for (std::size_t corner = 0; corner < shown.size(); ++corner) {
        // The middle of the corner's quarter, in world space. For cell (3, 2), a corner offset of
        // (1, 0) gives (3.75, 2.25) in cells, before scaling by the cell size.
        const Vec2 quarter(collision.Owner().TransformPoint(
            Vec3((Vec2(cell) + 0.25f + cellCorners[corner] * 0.5f) * collision.CellSize(), 0)));
        // A decal makes the quarter open whatever lies beneath it, so decals can only clear a cell
        // and never make it solid.
        if (std::ranges::any_of(decals, [quarter](const Decal& decal) { return decal.Hides(quarter); }))
            shown[corner] = Ground::Open;
    }
    if (std::ranges::find(shown, Ground::Wall) != shown.end())
        return Ground::Wall;
    return std::ranges::find(shown, Ground::Water) != shown.end() ? Ground::Water : Ground::Open;
}

/// In play, a scene with any light is dark but for its lights, unless it has an ambient light of its own.
bool IsLitOnlyByLamps(Scene& world) {
    const std::vector<Ref<Light2D>> lights = world.Root().GetComponentsInChildren<Light2D>();
    return !lights.empty() && std::ranges::none_of(lights, [](const Ref<Light2D>& light) {
        return light->lightType == LightType::Global;
    });
}

}

// Labels are gathered marker by marker and not merged, so one that two markers share appears
// twice.
std::vector<std::string> RegionDef::MarkerLabels() const {
    std::vector<std::string> labels;
    for (const Ref<PositionMarker>& marker : MarkersOf(*this))
        labels.insert(labels.end(), marker->labels.begin(), marker->labels.end());
    return labels;
}

// Lists the labels that the scene does have, so that a misspelt name can be seen beside the right
// one; the list reads "none" when the scene has no labels or was not found.
std::string RegionDef::NoMarkerFault(std::string_view label) const {
    std::string known;
    for (const std::string& other : MarkerLabels())
        known += fmt::format("{}\"{}\"", known.empty() ? "" : ", ", other);
    return fmt::format("{} has no marker \"{}\"; its scene {} has {}", Name(), label, scene.sceneName,
                       known.empty() ? "none" : known);
}

// Several markers may carry the same label, so callers must handle more than one position as well
// as none.
std::vector<Vec2> RegionDef::MarkerPositions(std::string_view label) const {
    std::vector<Vec2> positions;
    for (const Ref<PositionMarker>& marker : MarkersOf(*this)) {
        if (marker->HasLabel(label))
            positions.push_back(marker->Owner().Position2D());
    }
    return positions;
}

// An empty result means no fault: the circle touches a reached cell, or there is no collision map
// to judge by, or no cell was reached at all. The fill is run afresh on each call.
std::string RegionDef::UnreachableFault(Vec2 centre, float radius) const {
    const Reach reach = ReachOf(*this);
    if (!reach.collision)
        return {};
    const Tilemap& collision = *reach.collision;
    std::optional<Cell> nearest;
    float nearestDistance = 0;
    for (int y = reach.range.min.y; y < reach.range.max.y; ++y) {
        for (int x = reach.range.min.x; x < reach.range.max.x; ++x) {
            if (!reach.Has({x, y}))
                continue;
            // Measured to the cell's box and not its centre, because the player need only step
            // into the circle's edge. With a radius of 1, an exit at (5.5, 2.5) is reached from
            // the cell spanning (4, 2) to (5, 3), which is 0.5 away.
            const float distance = DistanceTo(CellRect(collision, {x, y}), centre);
            if (distance < radius)
                return {};
            // Kept only for the message, in case no cell proves close enough; of equally near
            // cells the first one scanned stays.
            if (!nearest || distance < nearestDistance) {
                nearest = Cell(x, y);
                nearestDistance = distance;
            }
        }
    }
    const std::string where = fmt::format("[{}, {}] in {}", centre.x, centre.y, scene.sceneName);
    // Without a marker to arrive at, which is a fault of its own, there is nowhere to walk from.
    if (!nearest)
        return {};
    const Vec3 cellCentre = collision.CellCenterToWorld(*nearest);
    // Cell rows count upwards and the message counts from the top, hence the subtraction: with an
    // upper bound of 20, cell row 3 is reported as 20 - 1 - 3 = 16.
    return fmt::format("nobody who arrives in {} can walk to {}, since the Collision layer of {} walls it off: the "
                       "nearest cell that a path reaches is column {}, row {} (Tiled counts rows from the top), "
                       "at [{}, {}]; move the marker within {} of it, or clear the cells between",
                       Name(), where, collision.map->Path(), nearest->x, collision.CellBounds().max.y - 1 - nearest->y,
                       cellCentre.x, cellCentre.y, radius);
}

// Works in two passes: the tiles alone first, then only the suspicious cells again with decals
// laid over them. This loses nothing, since a decal can open a cell but not close one.
void RegionDef::CheckDrawnGround(Validator& validator) const {
    const Reach reach = ReachOf(*this);
    const Ref<Scene> world = Scenes::Find(scene.sceneName);
    if (!reach.collision || !world)
        return;
    const Tilemap& collision = *reach.collision;
    const std::vector<Ref<Tilemap>> layers = DrawnLayers(*world, collision);
    std::vector<Cell> drawnSolid;
    for (int y = reach.range.min.y; y < reach.range.max.y; ++y) {
        for (int x = reach.range.min.x; x < reach.range.max.x; ++x) {
            // The tile test is needed although the cell is reached, because an arrival marker or a
            // way across may lead onto a cell that the Collision layer covers.
            if (reach.Has({x, y}) && !collision.HasTile({x, y}) &&
                DrawnGround(layers, {}, collision, {x, y}) != Ground::Open)
                drawnSolid.emplace_back(x, y);
        }
    }
    // Only where the tiles look solid is it worth drawing the decals over them.
    const std::vector<Decal> decals =
        drawnSolid.empty() ? std::vector<Decal>() : DecalsOver(*world, collision, drawnSolid);
    std::vector<Cell> wall;
    std::vector<Cell> water;
    for (const Cell& cell : drawnSolid) {
        const Ground ground = DrawnGround(layers, decals, collision, cell);
        if (ground == Ground::Wall)
            wall.push_back(cell);
        else if (ground == Ground::Water)
            water.push_back(cell);
    }
    // Gives one fault for each kind with all its cells together, and none when the list is empty.
    const auto fail = [&](const std::vector<Cell>& cells, std::string_view kind) {
        if (!cells.empty())
            validator.Fail(fmt::format("{} is drawn as {} where its Collision layer is bare and walkers can reach, so "
                                       "a player walks into what looks solid: paint {} (Tiled counts rows from the "
                                       "top), or draw open ground there",
                                       collision.map->Path(), kind, collision.CellList(cells)));
    };
    fail(wall, "wall");
    fail(water, "water");
}

bool RegionDef::HasMarker(std::string_view label) const {
    return std::ranges::any_of(MarkersOf(*this),
                               [label](const Ref<PositionMarker>& marker) { return marker->HasLabel(label); });
}

void RegionDef::Validate(Validator& validator) const {
    // The advice keeps only the last part of the name, so both "Hall" and "Scenes/Old/Hall" lead
    // to "Scenes/Worlds/Hall".
    if (!scene.sceneName.starts_with("Scenes/Worlds/"))
        validator.Fail(fmt::format("the scene must be named by its full path: write \"Scenes/Worlds/{}\"",
                                   std::filesystem::path(scene.sceneName).filename().string()));
    // A scene that cannot be found has no markers either, so it is reported through this check
    // too.
    if (!HasMarker("default"))
        validator.Fail(NoMarkerFault("default"));
    // Whether a way leads in is asked only of a listed region, so an unlisted one gets a single
    // fault about being reached instead of two.
    if (!LevelListing(*this))
        validator.Fail(UnlistedFault(*this));
    else if (!IsEntered(*this))
        validator.Fail(fmt::format("no way leads into this region: give the region beside it a transition with "
                                   "\"targetRegion\": \"{}\" at a marker of its own",
                                   Path()));
    if (const Ref<Scene> world = Scenes::Find(scene.sceneName); world && IsLitOnlyByLamps(*world))
        validator.Fail(
            fmt::format("{} has a Light2D but no ambient one, so in play it is dark but for its lamps: add "
                        "an object with {{\"Light2D\": {{\"lightType\": \"Global\", \"color\": \"#c4bcd4\"}}}} to the "
                        "scene or to its region's template, as Templates/Regions/Hall.json has it",
                        scene.sceneName));
    CheckDrawnGround(validator);
    for (const RegionTransitionDef& transition : transitions) {
        // Used for both ends of a transition. A missing arrival marker is thus reported on the
        // region whose transition names it, not on the target that lacks it.
        const auto requireMarker = [&](const RegionDef& region, std::string_view field, std::string_view label) {
            if (!region.HasMarker(label))
                validator.Fail(
                    fmt::format("transitions.{}: {}: {}", transition.id, field, region.NoMarkerFault(label)));
        };
        requireMarker(*this, "transitionPointName", transition.transitionPointName);
        if (transition.targetRegion)
            requireMarker(*transition.targetRegion, "targetSpawnPointName", transition.targetSpawnPointName);
        // When the exit's marker is missing, no positions are found and this adds nothing to the
        // fault already given.
        CheckExit(validator, transition);
    }
}

// Checks each place that carries the exit's label twice over: that walkers can get to it, and that
// nobody who arrives in this region is put down inside its circle.
void RegionDef::CheckExit(Validator& validator, const RegionTransitionDef& transition) const {
    const float radius = ExitRadius();
    for (const Vec2& exit : MarkerPositions(transition.transitionPointName)) {
        const std::string exitPlace =
            fmt::format("transitions.{}: the exit at \"{}\"", transition.id, transition.transitionPointName);
        if (const std::string fault = UnreachableFault(exit, radius); !fault.empty())
            validator.Fail(fmt::format("{}: {}", exitPlace, fault));
        // These are the labels at which travellers arrive in this region, not the spawn point in
        // the target that the transition leads to.
        for (const std::string& label : ArrivalLabels(*this)) {
            for (const Vec2& arrival : MarkerPositions(label)) {
                const float distance = Distance(arrival, exit);
                // A marker exactly on the circle's edge counts as outside.
                if (distance >= radius)
                    continue;
                // The unit direction from the exit to the arrival marker. When both stand on one
                // spot there is no direction and the division would be by zero, so straight up is
                // taken instead.
                const Vec2 away = distance > 0 ? (arrival - exit) / distance : Vec2(0, 1);
                // With a radius of 1.5, an exit at (10, 4) and an arrival at (10.6, 4.8), the
                // distance is 1 and the direction (0.6, 0.8). The suggested place is 1.5 + 0.5 = 2
                // away from the exit, at (11.2, 5.6).
                const Vec2 outside = exit + away * (radius + arrivalMargin);
                if (distance > 0) {
                    validator.Fail(fmt::format(
                        "{}: the arrival marker \"{}\" at [{}, {}] lies inside this exit's circle, of radius {} about "
                        "[{}, {}], so whoever arrives there stands in a way out: move it to [{:.1f}, {:.1f}] or "
                        "further",
                        exitPlace, label, arrival.x, arrival.y, radius, exit.x, exit.y, outside.x, outside.y));
                } else if (label == "default") {
                    // Moving the one marker would move the exit with it.
                    validator.Fail(fmt::format(
                        "{}: the exit stands at [{}, {}], just where \"default\" has travellers arrive, so they arrive "
                        "in a way out: give the exit a marker of its own, {} or more away from \"default\"",
                        exitPlace, exit.x, exit.y, radius + arrivalMargin));
                } else {
                    // Unlike "default", this label is here because transitions name it, so the
                    // advice can be to name another marker, and it lists the transitions to edit.
                    validator.Fail(fmt::format(
                        "{}: travellers arrive at \"{}\", which stands just where the exit does, at [{}, {}], so they "
                        "arrive in a way out: add a marker of their own at [{:.1f}, {:.1f}] or further, and name it in "
                        "the \"targetSpawnPointName\" that leads them to \"{}\"{}",
                        exitPlace, label, exit.x, exit.y, outside.x, outside.y, label, ArrivalsFrom(*this, label)));
                }
            }
        }
    }
}

void LevelDef::Describe(Fields& fields) {
    fields("id", id).Means("the level's own name, for saved games");
    fields("displayName", displayName).Means("its name at the chart table");
    fields("characterName", characterName).Means("the name of who waits there, at the chart table");
    // The order carries meaning: IsEntered takes the first entry as a place where the player
    // arrives without a transition.
    fields("regions", regions)
        .Means("its regions; the first is where it starts, and only a region listed here can be reached");
    fields("incompleteSprite", incompleteSprite).Means("its picture at the chart table before it is done");
    fields("completeSprite", completeSprite).Means("its picture once it is done");
}

void LevelDef::Validate(Validator& validator) const {
    validator.Require(!regions.empty(), "a level needs a region");
}

// Gives each region a link back to its level. Empty entries are skipped, and a region listed by
// two levels keeps the link to whichever was created last.
void LevelDef::OnCreated() {
    for (const Ref<RegionDef>& region : regions) {
        if (region)
            region->level = this;
    }
}

}
