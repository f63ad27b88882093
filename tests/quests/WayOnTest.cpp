#include "characters/camera/CameraController2D.h"
#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "combat/skills/RopeSnareSpot.h"
#include "engine/Engine.h"
#include "engine/graph/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/IWorldPosition.h"
#include "quests/QuestGraph.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "world/props/Door.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// The player's body, and half the width of the way that a player needs: two bodies side by side.
constexpr float bodyRadius = 0.36f;
constexpr float clearance = 2 * bodyRadius;
constexpr float cellSize = 0.25f;
/// The camera's size while the player stands, and how far above the player it looks.
constexpr float standingViewSize = 5;
constexpr float viewLift = 1;
/// How near a player is who heads for a place that they can see.
constexpr float headingDistance = 4;

/// A place that the arrow can lead to, how near the player's middle must come (its area reaches the body), and the
/// ring drawn round it, if any.
struct Place {
    std::string name;
    Vec2 position;
    float radius;
    float ring = 0;
};

/// Every place in the region that a quest's arrow can point at, and every exit of the region.
std::vector<Place> ArrowPlaces(const RegionDef& region) {
    const SceneManager& scenes = *SceneManager::Instance();
    std::vector<Place> places;
    for (const auto& file : std::filesystem::directory_iterator(DefaultContentFolder() / "Assets/Quests")) {
        const std::string quest = "Assets/Quests/" + file.path().stem().string();
        for (const Ref<Engine::Node>& node : Content::Load<QuestGraph>(quest)->Nodes()) {
            const auto place = node.As<IWorldPosition>();
            if (!place || place->GetRegionDef().Get() != &region)
                continue;
            Vec2 position = scenes.GetMarkerPositionByLabel(place->GetPositionMarker());
            // A person who comes only with their quest stands nowhere yet.
            if (place->GetTargetCharacter() &&
                !scenes.TryGetPositionInScene(position, place->GetPositionMarker(), place->GetTargetCharacter()))
                continue;
            places.push_back(
                {quest + " " + node->Name(), position, place->GetRadius() + bodyRadius, place->GetRadius()});
        }
    }
    constexpr float exitRadius = 1.3f;
    for (const RegionTransitionDef& exit : region.transitions)
        places.push_back({"the exit to " + exit.targetRegion->id,
                          scenes.GetMarkerPositionByLabel(exit.transitionPointName), exitRadius + bodyRadius});
    return places;
}

/// What stands in the way for good: walls, scenery and props, though not the doors that open, nor things that move.
bool IsLastingObstacle(const Collider2D& collider) {
    if (collider.IsTrigger() || collider.GetComponentInParent<Door>())
        return false;
    const Ref<RigidBody2D> body = collider.GetComponentInParent<RigidBody2D>();
    return !body || body->bodyType == BodyType::Static;
}

/// The cells of the region in which a player who needs room of that radius can stand, and those of them that the player
/// can walk to from where they have been.
class RoomToWalk {
public:
    RoomToWalk(Vec2 size, float room)
        : columns(static_cast<int>(size.x / cellSize)), rows(static_cast<int>(size.y / cellSize)),
          open(static_cast<std::size_t>(columns * rows)), reached(open.size(), false) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const auto found = Physics::OverlapCircle(CenterOf(column, row), room);
                open[Index(column, row)] =
                    std::ranges::none_of(found, [](const Ref<Collider2D>& hit) { return IsLastingObstacle(*hit); });
            }
        }
    }

    /// Walks everywhere that can be reached from there. A place a little inside a wall starts from the open cell
    /// nearest to it.
    void WalkFrom(Vec2 place) {
        constexpr float reach = 2;
        const std::optional<Cell> start = Nearest(place, reach, open);
        if (!start || reached[Index(*start)])
            return;
        std::deque<Cell> frontier{*start};
        reached[Index(*start)] = true;
        while (!frontier.empty()) {
            const auto [column, row] = frontier.front();
            frontier.pop_front();
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const Cell next{column + dx, row + dy};
                if (next.first < 0 || next.second < 0 || next.first >= columns || next.second >= rows ||
                    !open[Index(next)] || reached[Index(next)])
                    continue;
                reached[Index(next)] = true;
                frontier.push_back(next);
            }
        }
    }

    /// Every reachable point between those distances from the place.
    std::vector<Vec2> Around(Vec2 place, float nearest, float farthest) const {
        std::vector<Vec2> points;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const float distance = Distance(CenterOf(column, row), place);
                if (reached[Index(column, row)] && distance > nearest && distance <= farthest)
                    points.push_back(CenterOf(column, row));
            }
        }
        return points;
    }

    /// The reachable point nearest to the place, if the player can come that near.
    std::optional<Vec2> Approach(Vec2 place, float radius) const {
        const std::optional<Cell> cell = Nearest(place, radius, reached);
        return cell ? std::optional(CenterOf(cell->first, cell->second)) : std::nullopt;
    }

private:
    using Cell = std::pair<int, int>;

    static Vec2 CenterOf(int column, int row) {
        return {(static_cast<float>(column) + 0.5f) * cellSize, (static_cast<float>(row) + 0.5f) * cellSize};
    }
    std::size_t Index(int column, int row) const { return static_cast<std::size_t>(row * columns + column); }
    std::size_t Index(Cell cell) const { return Index(cell.first, cell.second); }

    std::optional<Cell> Nearest(Vec2 point, float within, const std::vector<bool>& allowed) const {
        std::optional<Cell> best;
        float bestDistance = within;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const float distance = Distance(CenterOf(column, row), point);
                if (allowed[Index(column, row)] && distance <= bestDistance) {
                    bestDistance = distance;
                    best = Cell{column, row};
                }
            }
        }
        return best;
    }

    int columns;
    int rows;
    std::vector<bool> open;
    std::vector<bool> reached;
};

/// Walks from every entrance, and swings on every rope that the walk comes to, until nothing new is reached.
void Explore(RoomToWalk& room, const std::vector<Vec2>& entrances) {
    for (const Vec2& entrance : entrances)
        room.WalkFrom(entrance);
    const auto ropes = FindComponents<RopeSnareSpot>();
    for (std::size_t swung = 0, before = 1; swung != before;) {
        before = swung;
        swung = 0;
        for (const Ref<RopeSnareSpot>& rope : ropes) {
            if (room.Approach(rope->Owner().Position2D(), clearance)) {
                room.WalkFrom(rope->swingEndPosition->Position2D());
                ++swung;
            }
        }
    }
}

/// Where the player comes into the region: its default place and the end of every way in from the regions around it.
std::vector<Vec2> Entrances(const RegionDef& region) {
    const SceneManager& scenes = *SceneManager::Instance();
    std::vector<std::string> labels = {"default"};
    for (const Ref<RegionDef>& other : region.level->regions) {
        for (const RegionTransitionDef& way : other->transitions) {
            if (way.targetRegion.Get() == &region)
                labels.push_back(way.targetSpawnPointName);
        }
    }
    std::vector<Vec2> entrances;
    for (const std::string& label : labels) {
        if (region.HasMarker(label))
            entrances.emplace_back(scenes.GetMarkerPositionByLabel(label));
    }
    return entrances;
}

/// The on-screen controls that a finger or the mouse could press instead of the world beneath.
std::vector<std::pair<std::string, Rect>> ControlsOnScreen(bool touch) {
    std::vector<std::pair<std::string, Rect>> controls;
    for (const char* name : {"Controls/Action", "Controls/Skill", "Controls/Switch", "Controls/Save", "Controls/Pause",
                             "Controls/Stick", "Hotbar/Bag"}) {
        // The stick shows only for touch.
        if (std::string_view(name) == "Controls/Stick" && !touch)
            continue;
        const Ref<SceneObject> control = FindOnScreen(name);
        controls.emplace_back(name, control->GetComponent<RectTransform>()->ScreenRect());
    }
    return controls;
}

/// Where the camera looks while the player stands at that point, kept inside the region as the camera keeps itself.
Vec2 ViewCentreFor(Vec2 player, const CameraController2D& camera, float aspect) {
    const Vec2 half{standingViewSize * aspect, standingViewSize};
    const Vec2 low{camera.BoundsLeft() + half.x, camera.BoundsBottom() + half.y};
    const Vec2 high{camera.BoundsRight() - half.x, camera.BoundsTop() - half.y};
    const Vec2 wanted = player + Vec2(0, viewLift);
    return {low.x > high.x ? camera.BoundsOrigin.x : std::clamp(wanted.x, low.x, high.x),
            low.y > high.y ? camera.BoundsOrigin.y : std::clamp(wanted.y, low.y, high.y)};
}

std::string Describe(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

struct Shipped {
    std::string region;
    Platform platform;
};

void PrintTo(const Shipped& shipped, std::ostream* out) {
    *out << shipped.region;
}

class WayOn : public testing::TestWithParam<Shipped> {};

// The player can walk, two abreast, from where they come in to every place that an arrow leads to, and from every step
// of the last few towards it they see the place clear of every on-screen control, so that holding the mouse or a
// finger on it walks them there.
TEST_P(WayOn, EveryPlaceThatAnArrowLeadsToIsWideOpenAndClearOfTheControls) {
    StartedGame game(SaveSetup{.region = GetParam().region, .marker = "default"},
                     GameSetup{.platform = GetParam().platform});
    game.Run(1);
    if (GetParam().platform == Platform::Android) {
        // The stick shows once the screen has been touched.
        game.hands.Touch(Camera::Main()->WorldToScreenPoint(game.Player().Owner().Position2D()));
        game.Run(1);
    }
    const SceneManager& scenes = *SceneManager::Instance();
    const RegionDef& region = *scenes.currentRegion;
    const CameraController2D& camera = *Camera::Main()->GetComponent<CameraController2D>();
    const Vec2 size = FindComponent<AStarGrid>()->gridWorldSize;
    RoomToWalk room(size, clearance);
    Explore(room, Entrances(region));
    const auto controls = ControlsOnScreen(GetParam().platform == Platform::Android);
    Camera& view = *Camera::Main();
    const Vec3 kept = view.Owner().Position();
    const float keptSize = view.orthographicSize;

    const std::vector<Place> places = ArrowPlaces(region);
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const std::optional<Vec2> standing = room.Approach(place.position, place.radius);
        ASSERT_TRUE(standing) << "no way two bodies wide reaches " << Describe(place.position);

        view.orthographicSize = standingViewSize;
        const std::vector<Vec2> viewpoints = room.Around(place.position, place.radius, headingDistance);
        int covered = 0;
        for (const Vec2& player : viewpoints) {
            view.Owner().SetPosition(Vec3(ViewCentreFor(player, camera, view.Aspect()), kept.z));
            // The place itself and the whole of its ring, which the player aims for as much as its middle.
            std::vector<Vec2> aims{place.position};
            constexpr int ringPoints = 16;
            for (int step = 0; place.ring > 0 && step < ringPoints; ++step) {
                const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / ringPoints;
                aims.push_back(place.position + place.ring * Vec2(std::cos(angle), std::sin(angle)));
            }
            for (const Vec2& aim : aims) {
                const Vec2 onScreen = view.WorldToScreenPoint(aim);
                for (const auto& [name, rect] : controls) {
                    if (rect.Contains(onScreen) && covered++ < 1)
                        ADD_FAILURE() << name << " covers it at " << Describe(aim) << ", seen from "
                                      << Describe(player);
                }
            }
        }
    }
    view.orthographicSize = keptSize;
    view.Owner().SetPosition(kept);
}

std::vector<Shipped> ShippedRegions() {
    std::vector<Shipped> all;
    for (const Platform platform : {Platform::Desktop, Platform::Android}) {
        for (const char* region : {"Workshop", "Yard", "Quay", "Market", "Dunes", "Grotto", "Wreck", "Hall"})
            all.push_back({region, platform});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(ShippedRegions, WayOn, testing::ValuesIn(ShippedRegions()), [](const auto& info) {
    return info.param.region + (info.param.platform == Platform::Android ? "ByTouch" : "");
});

}
}
