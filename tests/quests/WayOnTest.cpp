#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/camera/CameraController2D.h"
#include "characters/camera/WayOnView.h"
#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "combat/skills/RopeSnareSpot.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/graph/Node.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "foundation/scenes/TransitionTriggerArea.h"
#include "quests/IWorldPosition.h"
#include "quests/ObjectiveTrigger.h"
#include "quests/QuestGame.h"
#include "quests/QuestGraph.h"
#include "quests/QuestManager.h"
#include "quests/dialogue/DialogueSystem.h"
#include "quests/nodes/objectives/CombatObjectives.h"
#include "quests/nodes/objectives/QuestStart.h"
#include "quests/nodes/world/WorldNodes.h"
#include "quests/pointers/ObjectivePointer.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "ui/UIManager.h"
#include "ui/framework/UIElement.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "ui/notifications/NotificationsController.h"
#include "world/props/Door.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <numbers>
#include <set>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// The player's body, and half the width of the way that a player needs: two bodies side by side.
constexpr float bodyRadius = 0.36f;
constexpr float clearance = 2 * bodyRadius;
/// How far above the player's feet the body is.
constexpr float bodyLift = 0.12f;
constexpr float cellSize = 0.25f;
/// The camera's size while the player stands, and how far above the player it looks.
constexpr float standingViewSize = 5;

/// Stands the player there, with the view over them as it settles when they stand still, and lets half a second pass.
template <typename Game>
SceneObject& StandThere(Game& game, Vec2 there) {
    SceneObject& player = game.Player().Owner();
    player.SetPosition(Vec3(there, 0));
    CameraController2D& camera = *Camera::Main()->GetComponent<CameraController2D>();
    camera.InstantScrollTo(Ref<SceneObject>(player));
    camera.InstantScaleTo(standingViewSize);
    game.Run(0.5f);
    return player;
}
constexpr float viewLift = 1;
/// How near a player is who heads for a place that they can see.
constexpr float headingDistance = 4;
/// Windows of the usual shapes: wide, nearly square and very wide.
constexpr std::array<Vec2i, 3> windowShapes{{{1280, 720}, {1024, 768}, {2560, 1080}}};

/// A place that the arrow can lead to, how near the player's middle must come (its area reaches the body), and the
/// ring drawn round it, if any.
struct Place {
    std::string name;
    Vec2 position;
    float radius;
    float ring = 0;
    /// A person stands there, whom a player points at rather than at their feet.
    bool person = false;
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
            places.push_back({quest + " " + node->Name(), position, place->GetRadius() + bodyRadius, place->GetRadius(),
                              bool(place->GetTargetCharacter())});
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

/// What stands in the way of a walk now: the lasting obstacles, and the props that stay put until a skill moves them.
bool IsInTheWayNow(const Collider2D& collider) {
    if (collider.IsTrigger() || collider.GetComponentInParent<Door>())
        return false;
    const Ref<RigidBody2D> body = collider.GetComponentInParent<RigidBody2D>();
    return !body || body->bodyType != BodyType::Dynamic;
}

/// The cells of the region in which a player who needs room of that radius can stand, and those of them that the player
/// can walk to from where they have been.
class RoomToWalk {
public:
    RoomToWalk(Vec2 size, float room, bool (*inTheWay)(const Collider2D&) = IsLastingObstacle)
        : columns(static_cast<int>(size.x / cellSize)), rows(static_cast<int>(size.y / cellSize)),
          open(static_cast<std::size_t>(columns * rows)), reached(open.size(), false) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const auto found = Physics::OverlapCircle(CenterOf(column, row), room);
                open[Index(column, row)] =
                    std::ranges::none_of(found, [inTheWay](const Ref<Collider2D>& hit) { return inTheWay(*hit); });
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

    /// Whether the player can walk from there to within the radius of the place, without swinging on a rope.
    bool WalksTo(Vec2 from, Vec2 place, float radius) const {
        constexpr float reach = 2;
        const std::optional<Cell> start = Nearest(from, reach, open);
        std::vector<bool> walked(open.size(), false);
        std::deque<Cell> frontier;
        if (start) {
            frontier.push_back(*start);
            walked[Index(*start)] = true;
        }
        while (!frontier.empty()) {
            const Cell cell = frontier.front();
            frontier.pop_front();
            if (Distance(CenterOf(cell.first, cell.second), place) <= radius)
                return true;
            for (const Cell& next : Neighbours(cell)) {
                if (open[Index(next)] && !walked[Index(next)]) {
                    walked[Index(next)] = true;
                    frontier.push_back(next);
                }
            }
        }
        return false;
    }

    /// How far the point lies from the nearest cell with room.
    float DistanceToRoom(Vec2 point) const {
        const std::optional<Cell> cell = Nearest(point, std::numeric_limits<float>::max(), open);
        return cell ? Distance(CenterOf(cell->first, cell->second), point) : std::numeric_limits<float>::max();
    }

    /// Whether a player who needs that room can stand there.
    bool IsOpen(Vec2 point) const {
        const int column = static_cast<int>(point.x / cellSize);
        const int row = static_cast<int>(point.y / cellSize);
        return column >= 0 && row >= 0 && column < columns && row < rows && open[Index(column, row)];
    }

    /// How many steps each reachable cell lies from the place along the shortest way there; -1 where no way leads.
    std::vector<int> StepsTo(Vec2 place, float radius) const {
        std::vector<int> steps(open.size(), -1);
        std::deque<Cell> frontier;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (reached[Index(column, row)] && Distance(CenterOf(column, row), place) <= radius) {
                    steps[Index(column, row)] = 0;
                    frontier.emplace_back(column, row);
                }
            }
        }
        while (!frontier.empty()) {
            const Cell cell = frontier.front();
            frontier.pop_front();
            for (const Cell& next : Neighbours(cell)) {
                if (reached[Index(next)] && steps[Index(next)] < 0) {
                    steps[Index(next)] = steps[Index(cell)] + 1;
                    frontier.push_back(next);
                }
            }
        }
        return steps;
    }

    /// The way from near that point to the place whose steps are given, one point to a cell.
    std::vector<Vec2> Way(Vec2 from, const std::vector<int>& steps) const {
        std::vector<bool> onAWay;
        for (const int count : steps)
            onAWay.push_back(count >= 0);
        std::optional<Cell> cell = Nearest(from, std::numeric_limits<float>::max(), onAWay);
        std::vector<Vec2> way;
        while (cell) {
            way.push_back(CenterOf(cell->first, cell->second));
            std::optional<Cell> next;
            for (const Cell& each : Neighbours(*cell)) {
                if (steps[Index(each)] >= 0 && steps[Index(each)] < steps[Index(next.value_or(*cell))])
                    next = each;
            }
            cell = next;
        }
        return way;
    }

private:
    using Cell = std::pair<int, int>;

    static Vec2 CenterOf(int column, int row) {
        return {(static_cast<float>(column) + 0.5f) * cellSize, (static_cast<float>(row) + 0.5f) * cellSize};
    }
    std::size_t Index(int column, int row) const { return static_cast<std::size_t>(row * columns + column); }
    std::size_t Index(Cell cell) const { return Index(cell.first, cell.second); }

    std::vector<Cell> Neighbours(Cell cell) const {
        std::vector<Cell> around;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const Cell next{cell.first + dx, cell.second + dy};
            if (next.first >= 0 && next.second >= 0 && next.first < columns && next.second < rows)
                around.push_back(next);
        }
        return around;
    }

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
std::vector<std::pair<std::string, Rect>> ControlsOnScreen(bool touch, bool withBadges = true) {
    std::vector<std::pair<std::string, Rect>> controls;
    for (const char* name : {"Controls/Action", "Controls/Skill", "Controls/Switch", "Controls/Save", "Controls/Pause",
                             "Controls/Stick", "Hotbar/Bag"}) {
        // The stick shows only for touch.
        if (std::string_view(name) == "Controls/Stick" && !touch)
            continue;
        const Ref<SceneObject> control = FindOnScreen(name);
        controls.emplace_back(name, control->GetComponent<RectTransform>()->ScreenRect());
    }
    // On the keys, each button wears the key that it answers to on a badge over its edge.
    const SceneObject& hud = UIManager::Instance()->onScreenControlsSystem->Owner();
    for (const char* name : {"Controls/Action/Prompt", "Controls/Skill/Prompt", "Controls/Switch/Prompt"}) {
        if (!withBadges)
            break;
        const Ref<SceneObject> badge = hud.Find(name);
        if (badge && badge->ActiveInHierarchy())
            controls.emplace_back(name, badge->GetComponent<RectTransform>()->ScreenRect());
    }
    return controls;
}

/// What a player aims for at a place, as the camera sees it.
std::vector<Vec2> AimsAt(const Place& place) {
    return WayOnView::AimsAt(place.position, place.ring, place.person);
}

/// Where the camera looks while the player stands at that point and the arrow leads to the place: kept inside the
/// region as the camera keeps itself, and moved on as far as it takes for the place to show clear of the controls.
Vec2 ViewCentreFor(Vec2 player, const Place& place, const CameraController2D& camera,
                   const std::vector<std::pair<std::string, Rect>>& controls) {
    const Camera& view = *Camera::Main();
    const Vec2 half{standingViewSize * view.Aspect(), standingViewSize};
    const Rect bounds{{camera.BoundsLeft(), camera.BoundsBottom()}, {camera.BoundsRight(), camera.BoundsTop()}};
    std::vector<Rect> rects;
    for (const auto& [name, rect] : controls)
        rects.push_back(rect);
    const WayOnView::View standing{.centre = WayOnView::KeepInside(player + Vec2(0, viewLift), bounds, half),
                                   .pixelsPerUnit = Screen::Size().y / (2 * standingViewSize),
                                   .screenSize = Screen::Size(),
                                   .allowedCentres = WayOnView::AllowedCentres(bounds, half)};
    return standing.centre + WayOnView::ClearingShift(standing, {AimsAt(place)}, rects);
}

std::string Describe(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

/// The control that covers something that the player aims for at the place, in the view as it is now; empty when none
/// does.
std::string CoveringControl(const Place& place, const std::vector<std::pair<std::string, Rect>>& controls) {
    const Camera& view = *Camera::Main();
    for (const Vec2& aim : AimsAt(place)) {
        for (const auto& [name, rect] : controls) {
            if (rect.Contains(view.WorldToScreenPoint(aim)))
                return name + " at " + Describe(aim);
        }
    }
    return {};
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
        // From the last few steps towards it, and from inside its ring.
        const std::vector<Vec2> viewpoints = room.Around(place.position, 0, headingDistance);
        for (const Vec2& player : viewpoints) {
            view.Owner().SetPosition(Vec3(ViewCentreFor(player, place, camera, controls), kept.z));
            if (const std::string control = CoveringControl(place, controls); !control.empty()) {
                ADD_FAILURE() << control << " covers it, seen from " << Describe(player);
                break;
            }
        }
    }
    view.orthographicSize = keptSize;
    view.Owner().SetPosition(kept);
}

/// A walk that a quest asks for: from where the player stands when the arrow first points at a place, to that place.
struct Leg {
    std::string name;
    Vec2 from;
    Place to;
    /// The place that the walk starts at, when it starts where the player stands at one.
    std::string fromPlace;
};

/// The region that a walk from one region to another comes through just before it enters this one, if it does.
Ref<RegionDef> RegionBefore(const RegionDef& region, Ref<RegionDef> from, const Ref<RegionDef>& to) {
    SceneManager& scenes = *SceneManager::Instance();
    while (from && from != to) {
        const Ref<RegionDef> next = scenes.regionProcessor.GetNextRegionBetween(from, to);
        if (next.Get() == &region)
            return from;
        from = next;
    }
    return nullptr;
}

/// A place that the quest leads to next, and the marker of the last fight on the way there, if any.
struct NextPlace {
    Ref<Engine::Node> node;
    std::string fight;
};

/// The places that the quest leads to next once the player has been at this node's: the first ones with a place on
/// each way out of it. A way that moves the player elsewhere first leads nowhere that can be walked from here.
void NextPlaces(const Engine::Node& node, const std::string& fight, std::vector<NextPlace>& found,
                std::set<const Engine::Node*>& seen) {
    for (const OutputPort* port : node.Outputs()) {
        for (const Ref<Engine::Node>& next : port->connections) {
            if (!next || !seen.insert(next.Get()).second || next.As<TeleportToPosition>())
                continue;
            if (next.As<IWorldPosition>())
                found.push_back({next, fight});
            else if (const auto combat = next.As<DefeatEnemies>())
                NextPlaces(*next, combat->cameraPositionMarkerId, found, seen);
            else
                NextPlaces(*next, fight, found, seen);
        }
    }
}

/// Where a fight can leave the player: spots a unit apart all over the open ground round its middle, where nothing
/// stands between them and the middle.
std::vector<Vec2> FightingGround(const RoomToWalk& room, Vec2 middle) {
    constexpr float groundRadius = 6;
    constexpr float spotsApart = 1;
    constexpr float sampleStep = 0.25f;
    const auto inTheOpen = [&room, middle](Vec2 spot) {
        const int samples = static_cast<int>(Distance(middle, spot) / sampleStep) + 1;
        for (int sample = 0; sample <= samples; ++sample) {
            if (!room.IsOpen(Lerp(middle, spot, static_cast<float>(sample) / static_cast<float>(samples))))
                return false;
        }
        return true;
    };
    std::vector<Vec2> spots;
    for (const Vec2& point : room.Around(middle, 0, groundRadius)) {
        if (std::fmod(point.x, spotsApart) < cellSize && std::fmod(point.y, spotsApart) < cellSize && inTheOpen(point))
            spots.push_back(point);
    }
    return spots;
}

/// Every walk in the region that the quests ask for: from the place of one objective, or from the way in, to where
/// the arrow of the next one points in this region, its own place or the exit towards it. A quest's start is walked to
/// from where a game resumes.
std::vector<Leg> Legs(const RegionDef& region, const RoomToWalk& room, const std::vector<Place>& places) {
    SceneManager& scenes = *SceneManager::Instance();
    const auto placeNamed = [&places](const std::string& name) {
        const auto found = std::ranges::find(places, name, &Place::name);
        return found == places.end() ? std::nullopt : std::optional(*found);
    };
    // The arrow in this region towards a place, which may lie in another.
    const auto shown = [&](const std::string& quest, const Engine::Node& node) {
        const Ref<RegionDef> at = dynamic_cast<const IWorldPosition&>(node).GetRegionDef();
        const Ref<RegionDef> next = scenes.regionProcessor.GetNextRegionBetween(scenes.currentRegion, at);
        return next.Get() == &region ? placeNamed(quest + " " + node.Name())
                                     : placeNamed("the exit to " + (next ? next->id : std::string()));
    };
    const auto wayInFrom = [&region](const Ref<RegionDef>& before) -> std::optional<Vec2> {
        for (const RegionTransitionDef& way : before->transitions) {
            if (way.targetRegion.Get() == &region && region.HasMarker(way.targetSpawnPointName))
                return SceneManager::Instance()->GetMarkerPositionByLabel(way.targetSpawnPointName);
        }
        return std::nullopt;
    };
    std::vector<Leg> legs;
    const auto add = [&legs](std::string name, std::optional<Vec2> from, std::optional<Place> to,
                             std::string fromPlace = {}) {
        if (from && to)
            legs.push_back({std::move(name), *from, *to, std::move(fromPlace)});
    };
    for (const auto& file : std::filesystem::directory_iterator(DefaultContentFolder() / "Assets/Quests")) {
        const std::string quest = "Assets/Quests/" + file.path().stem().string();
        for (const Ref<Engine::Node>& node : Content::Load<QuestGraph>(quest)->Nodes()) {
            const auto place = node.As<IWorldPosition>();
            if (!place)
                continue;
            if (node.As<QuestStart>() && place->GetRegionDef().Get() == &region && region.HasMarker("default"))
                add("from where a game resumes", scenes.GetMarkerPositionByLabel("default"), shown(quest, *node));
            std::vector<NextPlace> next;
            std::set<const Engine::Node*> seen;
            NextPlaces(*node, "", next, seen);
            for (const auto& [target, fight] : next) {
                const Ref<RegionDef> to = target.As<IWorldPosition>()->GetRegionDef();
                if (place->GetRegionDef().Get() != &region) {
                    if (const Ref<RegionDef> before = RegionBefore(region, place->GetRegionDef(), to))
                        add("from the way in from " + before->id + ", after " + node->Name(), wayInFrom(before),
                            shown(quest, *target));
                } else if (!fight.empty() && region.HasMarker(fight)) {
                    for (const Vec2& spot : FightingGround(room, scenes.GetMarkerPositionByLabel(fight)))
                        add("from " + Describe(spot) + " after the fight at " + fight, spot, shown(quest, *target));
                } else {
                    const std::optional<Place> from = placeNamed(quest + " " + node->Name());
                    add("from " + node->Name(), from ? room.Approach(from->position, from->radius) : std::nullopt,
                        shown(quest, *target), quest + " " + node->Name());
                }
            }
        }
    }
    const auto key = [](const Leg& leg) { return std::tie(leg.to.name, leg.name); };
    std::ranges::sort(legs, {}, key);
    legs.erase(std::ranges::unique(legs, {}, key).begin(), legs.end());
    return legs;
}

// When the arrow first points at a place that the player can see, nothing that the player would aim for there lies
// under an on-screen control, in a window of any usual shape.
TEST_P(WayOn, APlaceInSightWhenTheArrowFirstPointsAtItIsClearOfTheControls) {
    StartedGame game(SaveSetup{.region = GetParam().region, .marker = "default"},
                     GameSetup{.platform = GetParam().platform});
    game.Run(1);
    const bool touch = GetParam().platform == Platform::Android;
    if (touch) {
        game.hands.Touch(Camera::Main()->WorldToScreenPoint(game.Player().Owner().Position2D()));
        game.Run(1);
    }
    const RegionDef& region = *SceneManager::Instance()->currentRegion;
    const CameraController2D& camera = *Camera::Main()->GetComponent<CameraController2D>();
    RoomToWalk room(FindComponent<AStarGrid>()->gridWorldSize, clearance);
    Explore(room, Entrances(region));
    const std::vector<Leg> legs = Legs(region, room, ArrowPlaces(region));
    Camera& view = *Camera::Main();
    for (const Vec2i& screen : windowShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        game.Resize(screen.x, screen.y);
        game.Step();
        const auto controls = ControlsOnScreen(touch);
        const Vec3 kept = view.Owner().Position();
        const float keptSize = view.orthographicSize;
        view.orthographicSize = standingViewSize;
        for (const Leg& leg : legs) {
            SCOPED_TRACE(leg.to.name + ", " + leg.name);
            view.Owner().SetPosition(Vec3(ViewCentreFor(leg.from, leg.to, camera, controls), kept.z));
            EXPECT_EQ(CoveringControl(leg.to, controls), "") << "seen from " << Describe(leg.from);
        }
        view.orthographicSize = keptSize;
        view.Owner().SetPosition(kept);
    }
}

/// How a walk with the pointer held on the way ended.
struct Ending {
    bool arrived = false;
    Vec2 where;
    float seconds = 0;
    /// The control under the pointer where the player first pressed, if any.
    std::string pressed;
    /// Where the player stopped, wedged where two bodies have no room, on the way straight to the place.
    std::optional<Vec2> pocket;
    /// A control that covered the place, or a part of its ring, where the player stopped or arrived.
    std::string covering;
};

/// Whether a player could walk straight from one point to the other, with nothing lasting in the way: the room is one
/// of a body's width, a little narrowed, since a player who stands against a wall touches it.
bool InClearSight(const RoomToWalk& sight, Vec2 from, Vec2 to) {
    constexpr float sampleStep = 0.25f;
    const int samples = static_cast<int>(Distance(from, to) / sampleStep) + 1;
    for (int sample = 1; sample <= samples; ++sample) {
        if (!sight.IsOpen(Lerp(from, to, static_cast<float>(sample) / static_cast<float>(samples))))
            return false;
    }
    return true;
}

/// The way to the place, for a child who points along it when the place itself lies behind something.
struct WayThere {
    const RoomToWalk& room;
    const RoomToWalk& sight;
    std::vector<int> steps;
};

/// Holds the mouse, or a finger, as a child does: on the place itself while it is on the screen, and otherwise out
/// along the arrow towards it. A child who knows the way, once the player has stopped short, points instead along it:
/// at the farthest point of the way that the player can walk to straight, while something stands between the player and
/// the place. Lets go on arrival, or once the player has stopped getting anywhere.
Ending HoldOnTheWay(StartedGame& game, const Leg& leg, bool touch,
                    const std::vector<std::pair<std::string, Rect>>& controls, const WayThere* way = nullptr) {
    constexpr float longestWalk = 60;
    constexpr float stallWindow = 2;
    constexpr float leastHeadway = 0.25f;
    // In canvas units, as the arrow is lifted.
    constexpr float arrowLift = 50;
    constexpr float personMiddle = 1;
    constexpr float passBeyond = 1.5f;
    // How far ahead a child looks along the way, and how often they look again.
    constexpr float lookingAhead = 8;
    constexpr int lookEvery = 10;
    constexpr float holdAhead = 3;
    // Farther than this from room for two, a player who has stopped is wedged in.
    constexpr float pocketDepth = 1;
    SceneObject& player = StandThere(game, leg.from);

    Camera& view = *Camera::Main();
    const Vec2 place = leg.to.position + Vec2(0, leg.to.person ? personMiddle : 0);
    Vec2 aim = place;
    int frames = 0;
    bool followingTheWay = false;
    const auto lookAgain = [&] {
        aim = place;
        if (!followingTheWay || InClearSight(way->sight, player.Position2D(), leg.to.position))
            return;
        const std::vector<Vec2> points = way->room.Way(player.Position2D(), way->steps);
        // Wedged where nothing of the way shows straight ahead, a child points at where the way begins.
        if (!points.empty())
            aim = points.front();
        constexpr std::size_t cellsApart = 4;
        for (std::size_t index = 0; index < points.size(); index += cellsApart) {
            if (Distance(points[index], player.Position2D()) > lookingAhead ||
                !InClearSight(way->sight, player.Position2D(), points[index]))
                break;
            aim = points[index];
        }
    };
    const auto onScreen = [&view](Vec2 world) {
        const Vec3 seen = view.WorldToViewportPoint(Vec3(world, 0));
        return seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    };
    // A little beyond the place, so that the player walks into it rather than stop within reach of it.
    const auto pointer = [&] {
        const Vec2 arrow = view.WorldToScreenPoint(player.Position2D()) + Vec2(0, arrowLift * Canvas::ScaleFactor());
        // A point of the way is held far enough ahead that the player never stops short of it.
        const Vec2 from = player.Position2D();
        const Vec2 beyond = aim == place ? aim + Normalized(aim - from) * passBeyond
                                         : from + Normalized(aim - from) * std::max(Distance(aim, from), holdAhead);
        if (onScreen(beyond))
            return view.WorldToScreenPoint(beyond);
        const float reach = view.PixelsPerUnit() * view.orthographicSize * 2 / 3;
        return arrow + Normalized(view.WorldToScreenPoint(aim) - arrow) * reach;
    };
    lookAgain();
    // The first press goes down on the way near the player, wherever the place shows, and the pointer is then held
    // on the way; what the place shows under matters once the walk ends or stops.
    const Vec2 arrow = view.WorldToScreenPoint(player.Position2D()) + Vec2(0, arrowLift * Canvas::ScaleFactor());
    const Vec2 toPointer = pointer() - arrow;
    const float nearby = view.PixelsPerUnit() * holdAhead;
    const Vec2 pressed = glm::length(toPointer) <= nearby ? arrow + toPointer : arrow + Normalized(toPointer) * nearby;
    Ending ending;
    for (const auto& [name, rect] : controls) {
        if (rect.Contains(pressed))
            ending.pressed = name;
    }
    // A press on a control works the control instead, which may pause the game.
    if (!ending.pressed.empty())
        return ending;
    const float start = Time::Now();
    std::deque<std::pair<float, Vec2>> track;
    while (Time::Now() - start < longestWalk) {
        if (++frames % lookEvery == 0)
            lookAgain();
        if (touch)
            game.hands.PutFinger(track.empty() ? pressed : pointer());
        else if (track.empty())
            game.hands.PressMouse(pressed);
        else
            game.hands.MoveMouse(pointer());
        ending.where = player.Position2D();
        track.emplace_back(Time::Now(), ending.where);
        if (Distance(ending.where + Vec2(0, bodyLift), leg.to.position) <= leg.to.radius) {
            ending.arrived = true;
            break;
        }
        while (track.front().first < Time::Now() - stallWindow)
            track.pop_front();
        if (Time::Now() - track.front().first < stallWindow - 1.f / 30 ||
            Distance(track.front().second, ending.where) >= leastHeadway)
            continue;
        if (const std::string control = CoveringControl(leg.to, controls); !control.empty())
            ending.covering = control;
        if (!way || followingTheWay)
            break;
        // Stopped on the way straight there: against a wall, which a child walks round, or boxed in.
        if (way->room.DistanceToRoom(ending.where) > pocketDepth)
            ending.pocket = ending.where;
        followingTheWay = true;
        lookAgain();
        track.clear();
    }
    if (ending.arrived && ending.covering.empty())
        ending.covering = CoveringControl(leg.to, controls);
    ending.seconds = Time::Now() - start;
    if (touch)
        game.hands.LiftFinger();
    else
        game.hands.ReleaseMouse();
    game.Run(0.2f);
    return ending;
}

// A child holds the mouse, or a finger, on the place that the arrow leads to, from wherever the player stands when it
// first points there (a fight may end anywhere on its ground), and walks straight at it; where a wall stops them they
// follow the way round. The player arrives: nothing boxes them in on the way straight there, nothing stops them on
// the way round, the first press lands on the world, and wherever the walk stops or ends the place shows clear of the
// controls.
TEST_P(WayOn, HoldingThePointerOnTheWayBringsThePlayerThere) {
    const bool touch = GetParam().platform == Platform::Android;
    StartedGame game(SaveSetup{.region = GetParam().region, .marker = "default"},
                     GameSetup{.platform = GetParam().platform});
    game.Run(1);
    if (touch) {
        game.hands.Touch(Camera::Main()->WorldToScreenPoint(game.Player().Owner().Position2D()));
        game.Run(1);
    }
    const RegionDef& region = *SceneManager::Instance()->currentRegion;
    const Vec2 size = FindComponent<AStarGrid>()->gridWorldSize;
    RoomToWalk room(size, clearance, IsInTheWayNow);
    Explore(room, Entrances(region));
    constexpr float sightRadius = 0.8f * bodyRadius;
    const RoomToWalk sight(size, sightRadius, IsInTheWayNow);
    // A walk ends at the exit, not in the next region; and the doors stand open, as the quests open them.
    for (const Ref<TransitionTriggerArea>& exit : FindComponents<TransitionTriggerArea>())
        exit->Owner().SetActive(false);
    for (const Ref<Door>& door : FindComponents<Door>()) {
        door->AddInput(door->requiredUnlockInputs);
        door->Open();
    }
    const auto controls = ControlsOnScreen(touch);
    const std::vector<Leg> legs = Legs(region, room, ArrowPlaces(region));
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.to.name + ", " + leg.name);
        // Where the way is a rope, the arrow does not show it.
        if (!room.WalksTo(leg.from, leg.to.position, leg.to.radius))
            continue;
        const WayThere way{room, sight, room.StepsTo(leg.to.position, leg.to.radius)};
        const Ending ending = HoldOnTheWay(game, leg, touch, controls, &way);
        EXPECT_EQ(ending.pressed, "") << "lies under the first press, at " << Describe(leg.from);
        EXPECT_FALSE(ending.pocket) << "boxed the player in at " << Describe(ending.pocket.value_or(Vec2(0)));
        EXPECT_TRUE(ending.arrived) << "the player stopped at " << Describe(ending.where) << " after " << ending.seconds
                                    << " s";
        EXPECT_EQ(ending.covering, "") << "covers the place, seen from " << Describe(ending.where);
    }
}

/// How a walk by the arrow keys ended.
struct KeyWalk {
    bool arrived = false;
    Vec2 where;
    float seconds = 0;
    /// The keys held when the player stopped getting anywhere, and what the player stopped against.
    std::string held;
    std::string against;
};

/// The arrow keys that point nearest to the direction on the screen, whose y grows upwards: one key, or two for a
/// slant.
std::vector<Key> KeysNearest(Vec2 direction) {
    constexpr float eighth = std::numbers::pi_v<float> / 4;
    const int octant = static_cast<int>(std::lround(std::atan2(direction.y, direction.x) / eighth));
    const Vec2 way{std::round(std::cos(static_cast<float>(octant) * eighth)),
                   std::round(std::sin(static_cast<float>(octant) * eighth))};
    std::vector<Key> keys;
    if (way.x > 0)
        keys.push_back(Key::RightArrow);
    if (way.x < 0)
        keys.push_back(Key::LeftArrow);
    if (way.y > 0)
        keys.push_back(Key::UpArrow);
    if (way.y < 0)
        keys.push_back(Key::DownArrow);
    return keys;
}

/// Holds the arrow keys nearest to the arrow's direction, as a child does who follows it by the keyboard, and looks at
/// the arrow again every half second; lets go on arrival, once the player has stopped getting anywhere, or when the
/// time is up.
KeyWalk HoldTheKeysAlongTheArrow(StartedGame& game, const Leg& leg, float fairTime) {
    constexpr float lookEvery = 0.5f;
    constexpr float stallWindow = 2;
    constexpr float leastHeadway = 0.25f;
    // In canvas units, as the arrow is lifted.
    constexpr float arrowLift = 50;
    SceneObject& player = StandThere(game, leg.from);
    const Camera& view = *Camera::Main();
    KeyWalk walk;
    std::vector<Key> held;
    const auto keyNames = [&held] {
        std::string names;
        for (const Key key : held)
            names += std::string(names.empty() ? "" : "+") + (key == Key::RightArrow  ? "right"
                                                              : key == Key::LeftArrow ? "left"
                                                              : key == Key::UpArrow   ? "up"
                                                                                      : "down");
        return names;
    };
    const float start = Time::Now();
    float lookedAt = -lookEvery;
    std::deque<std::pair<float, Vec2>> track;
    while (Time::Now() - start < fairTime) {
        if (Time::Now() - lookedAt >= lookEvery) {
            lookedAt = Time::Now();
            const Vec2 arrow =
                view.WorldToScreenPoint(player.Position2D()) + Vec2(0, arrowLift * Canvas::ScaleFactor());
            const std::vector<Key> keys = KeysNearest(view.WorldToScreenPoint(leg.to.position) - arrow);
            for (const Key key : held) {
                if (std::ranges::find(keys, key) == keys.end())
                    game.hands.Release(key);
            }
            for (const Key key : keys) {
                if (std::ranges::find(held, key) == held.end())
                    game.hands.Press(key);
            }
            held = keys;
        }
        game.Step();
        walk.where = player.Position2D();
        if (Distance(walk.where + Vec2(0, bodyLift), leg.to.position) <= leg.to.radius) {
            walk.arrived = true;
            break;
        }
        track.emplace_back(Time::Now(), walk.where);
        while (track.front().first < Time::Now() - stallWindow)
            track.pop_front();
        if (Time::Now() - track.front().first >= stallWindow - 1.f / 30 &&
            Distance(track.front().second, walk.where) < leastHeadway) {
            walk.held = keyNames();
            constexpr float touching = bodyRadius + 0.15f;
            for (const Ref<Collider2D>& hit : Physics::OverlapCircle(walk.where + Vec2(0, bodyLift), touching)) {
                if (IsInTheWayNow(*hit) && !hit->GetComponentInParent<Character>())
                    walk.against += " " + hit->Owner().Path();
            }
            break;
        }
    }
    walk.seconds = Time::Now() - start;
    for (const Key key : held)
        game.hands.Release(key);
    game.Run(0.2f);
    return walk;
}

/// Walks by the keys, in the region, each leg that the filter chooses, as a child who follows the arrow does, and
/// expects the player to come there within a fair time; a leg from a place is walked again from each spot where a walk
/// came into that place. Gives the number of legs walked.
int WalkTheLegsByTheKeys(const std::string& regionName, const std::function<bool(const Leg&)>& chosen) {
    // A child walks more slowly than the player does; a few seconds more go in turning.
    constexpr float fairPace = 2.5f;
    constexpr float turning = 3;
    StartedGame game(SaveSetup{.region = regionName, .marker = "default"});
    game.Run(1);
    const RegionDef& region = *SceneManager::Instance()->currentRegion;
    RoomToWalk room(FindComponent<AStarGrid>()->gridWorldSize, clearance, IsInTheWayNow);
    Explore(room, Entrances(region));
    // A walk ends at the exit, not in the next region; and the doors stand open, as the quests open them.
    for (const Ref<TransitionTriggerArea>& exit : FindComponents<TransitionTriggerArea>())
        exit->Owner().SetActive(false);
    for (const Ref<Door>& door : FindComponents<Door>()) {
        door->AddInput(door->requiredUnlockInputs);
        door->Open();
    }
    int walked = 0;
    // Where each walk came into its place: a child goes on from there, not from the middle of the ring.
    std::map<std::string, std::vector<Vec2>> arrivals;
    const auto walkTheLeg = [&](const Leg& leg) {
        // Where the way is a rope, the arrow does not show it.
        if (!room.WalksTo(leg.from, leg.to.position, leg.to.radius))
            return;
        SCOPED_TRACE(leg.to.name + ", " + leg.name);
        ++walked;
        const std::vector<int> steps = room.StepsTo(leg.to.position, leg.to.radius);
        const float wayLength = static_cast<float>(room.Way(leg.from, steps).size()) * cellSize;
        const KeyWalk walk = HoldTheKeysAlongTheArrow(game, leg, turning + wayLength / fairPace);
        EXPECT_TRUE(walk.arrived) << "from " << Describe(leg.from) << " to " << Describe(leg.to.position)
                                  << " the player stopped at " << Describe(walk.where) << " after " << walk.seconds
                                  << " s"
                                  << (walk.held.empty() ? ", out of time"
                                                        : ", holding " + walk.held + " against" + walk.against);
        if (walk.arrived)
            arrivals[leg.to.name].push_back(walk.where);
    };
    const std::vector<Leg> legs = Legs(region, room, ArrowPlaces(region));
    for (const Leg& leg : legs) {
        if (chosen(leg))
            walkTheLeg(leg);
    }
    // Spots nearer together than this are one spot.
    constexpr float spotsApart = 0.5f;
    for (const Leg& leg : legs) {
        if (!chosen(leg))
            continue;
        std::vector<Vec2> walkedFrom{leg.from};
        for (const Vec2& spot : arrivals[leg.fromPlace]) {
            if (std::ranges::any_of(walkedFrom, [&spot](Vec2 from) { return Distance(from, spot) < spotsApart; }))
                continue;
            walkedFrom.push_back(spot);
            walkTheLeg({leg.name + ", where a walk came into it at " + Describe(spot), spot, leg.to, leg.fromPlace});
        }
    }
    return walked;
}

class WayOnByKeys : public testing::TestWithParam<std::string> {};

// A child at the keyboard holds the arrow keys nearest to the way that the arrow points, from wherever the player
// stands when it first points at a place, the spots where the walks before came into the last place too, and turns
// with it: the player slides along what stands in the way and comes there within a fair time, never wedged against a
// prop or a corner.
TEST_P(WayOnByKeys, HoldingTheArrowKeysAlongTheArrowBringsThePlayerThere) {
    EXPECT_GT(WalkTheLegsByTheKeys(GetParam(), [](const Leg&) { return true; }), 0);
}

INSTANTIATE_TEST_SUITE_P(Regions, WayOnByKeys,
                         testing::Values("Workshop", "Yard", "Quay", "Market", "Dunes", "Grotto", "Wreck", "Hall"),
                         [](const auto& info) { return info.param; });

/// Walks by the keys on which a child was stopped: the place that the arrow leads to, and how the name of where it
/// first points ends.
struct StoppedOnTheWay {
    std::string region;
    std::string to;
    std::string from;
};

// Where a child at the keyboard was stopped, holding the keys along the arrow, the player now comes there: past the
// anchor and the picture stand from Bram to the beach, round the yard gate's post to the heap, round the market's
// fountain from the way in, from the grotto's burrow past the stalagmites and from its last fight past the crate
// towards the rope and the way to the wreck, and round the end of a wall in the wreck to the captain's book.
TEST(WayOnByKeys, WhereAChildWasStoppedThePlayerNowComesThere) {
    const StoppedOnTheWay walks[] = {
        {"Quay", "Assets/Quests/CrabsOnTheQuay to-the-beach", "from talk-to-bram"},
        {"Quay", "Assets/Quests/CrabsOnTheQuay search-the-hoard", "from try-the-gun"},
        {"Market", "the exit to dunes", "from start"},
        {"Grotto", "Assets/Quests/IntoTheDark twirl-the-rope", "from at-the-burrow"},
        {"Grotto", "the exit to wreck", "after the fight at fight-b"},
        {"Wreck", "Assets/Quests/TheDredger at-the-book", "from try-the-magnet"},
    };
    for (const StoppedOnTheWay& walk : walks) {
        SCOPED_TRACE(walk.region);
        EXPECT_GT(WalkTheLegsByTheKeys(
                      walk.region,
                      [&walk](const Leg& leg) { return leg.to.name == walk.to && leg.name.ends_with(walk.from); }),
                  0);
    }
}

// A resumed game puts the player back wherever they saved, anywhere on the workshop's floor: from each spot a child
// who holds the arrow keys along the arrow towards the door, by the ferns, comes out there.
TEST(WayOnInTheWorkshop, HoldingTheArrowKeysAlongTheArrowFromAnywhereAGameResumesReachesTheDoor) {
    constexpr float spotsApart = 1;
    constexpr float fairTime = 8;
    StartedGame game(SaveSetup{.region = "Workshop", .marker = "default"});
    game.Run(1);
    const RegionDef& region = *SceneManager::Instance()->currentRegion;
    RoomToWalk room(FindComponent<AStarGrid>()->gridWorldSize, clearance, IsInTheWayNow);
    Explore(room, Entrances(region));
    for (const Ref<TransitionTriggerArea>& exit : FindComponents<TransitionTriggerArea>())
        exit->Owner().SetActive(false);
    const std::vector<Place> places = ArrowPlaces(region);
    const auto door = std::ranges::find(places, "the exit to yard", &Place::name);
    ASSERT_NE(door, places.end());
    int tried = 0;
    for (const Vec2& spot : room.Around(door->position, door->radius, std::numeric_limits<float>::max())) {
        if (std::fmod(spot.x, spotsApart) >= cellSize || std::fmod(spot.y, spotsApart) >= cellSize)
            continue;
        ++tried;
        const KeyWalk walk = HoldTheKeysAlongTheArrow(game, {"a resumed game", spot, *door}, fairTime);
        EXPECT_TRUE(walk.arrived) << "from " << Describe(spot) << " the player stopped at " << Describe(walk.where)
                                  << " after " << walk.seconds << " s"
                                  << (walk.held.empty() ? ", out of time"
                                                        : ", holding " + walk.held + " against" + walk.against);
    }
    EXPECT_GE(tried, 40);
}

/// Where the arrow first points at a place in sight, as a new player meets it: the region, the objective there (or,
/// with `questEnd`, the end of the quest, whose panel shows over the world), where the player stands, and by which
/// device.
struct FirstSight {
    std::string region;
    std::string objective;
    std::string from;
    Platform platform = Platform::Desktop;
    /// Where the player stands, in place of a marker.
    std::optional<Vec2> standing = std::nullopt;
    /// A conversation ends just before, framed round the player, and the game saves and shows that it has saved, as a
    /// quest does on the way.
    bool saved = false;
};

void PrintTo(const FirstSight& row, std::ostream* out) {
    *out << row.region << " from " << (row.standing ? Describe(*row.standing) : row.from)
         << (row.platform == Platform::Android ? " by touch" : "") << ": " << row.objective;
}

const FirstSight firstSights[] = {
    // The lighthouse's doorstep, under the bag as the player stands at the top of the yard's steps.
    {"Yard", R"("type": "ArriveAt", "positionMarker": "doorstep", "radius": 0.8)", "", Platform::Desktop,
     Vec2(24.1f, 9.9f)},
    {"Yard", R"("type": "ArriveAt", "positionMarker": "doorstep", "radius": 0.8)", "", Platform::Android,
     Vec2(24.1f, 9.9f)},
    // The ring by the postbox, under the region's name or the next-skill button, from the yard's middle and its east.
    {"Yard", R"("type": "ArriveAt", "title": "Post!", "positionMarker": "postbox", "radius": 0.65)", "default"},
    {"Yard", R"("type": "ArriveAt", "title": "Post!", "positionMarker": "postbox", "radius": 0.65)", "villager-3"},
    {"Yard", R"("type": "ArriveAt", "title": "Post!", "positionMarker": "postbox", "radius": 0.65)", "telescope"},
    // Odile and her ring, under the objective's banner, once the first ring has been reached.
    {"Workshop",
     R"("type": "InteractWith", "title": "Say hello", "description": "Stand by Odile and press the action button.",
        "targetCharacter": "Resources/CharacterDefs/Odile", "radius": 1.2)",
     "floor-right"},
    // The cauldron's ring, under the banner, after the fight on the green.
    {"Market", R"("type": "InteractWith", "title": "Brew the lamp oil", "positionMarker": "cauldron", "radius": 1)",
     "fight-a"},
    // The hoverboard's flag from the first fight, and the tracks' ring under the skill buttons from the whale's bones.
    {"Dunes", R"("type": "InteractWith", "title": "After that crab!", "positionMarker": "flag", "radius": 1.6)",
     "fight-a"},
    {"Dunes", R"("type": "ArriveAt", "title": "Follow the tracks", "positionMarker": "fight-b", "radius": 1.6)", "",
     Platform::Desktop, Vec2(20, 17)},
    {"Dunes", R"("type": "ArriveAt", "title": "Follow the tracks", "positionMarker": "fight-b", "radius": 1.6)", "",
     Platform::Desktop, Vec2(24, 18)},
    // Near the way to the market, at the quay's east edge, where the camera stands against the region's side.
    {"Quay", R"("type": "ArriveAt", "title": "On to the market", "regionDef": "Assets/Regions/Market",
        "positionMarker": "market-gate", "radius": 1.2)",
     "", Platform::Desktop, Vec2(42, 13)},
    {"Quay", R"("type": "ArriveAt", "title": "On to the market", "regionDef": "Assets/Regions/Market",
        "positionMarker": "market-gate", "radius": 1.2)",
     "store-yard-outside"},
    // The quest ends by the chart table, and its panel shows in the middle of the screen.
    {"Workshop", "questEnd", "chart-spot"},
    // The quay's first rings come right after the game has saved, while the note that it has saved shows beside the
    // bag: the mosaic from the pier's head, and Bram's picture stand from the beach.
    {"Quay", R"("type": "ArriveAt", "title": "Something clicks", "positionMarker": "fight-a", "radius": 1.2)",
     "pier-head", Platform::Desktop, std::nullopt, true},
    {"Quay", R"("type": "InteractWith", "title": "What happened that night?", "positionMarker": "game-1", "radius": 1)",
     "fight-b", Platform::Desktop, std::nullopt, true},
    // The telescope's ring, from where the yard's first conversation leaves the player.
    {"Yard", R"("type": "ArriveAt", "title": "Oil the telescope", "positionMarker": "telescope", "radius": 0.7)",
     "default"},
};

/// The panels of the HUD that show over the world, and the panel of a notification that is open.
std::vector<std::pair<std::string, Rect>> PanelsOnScreen() {
    std::vector<std::pair<std::string, Rect>> panels;
    const SceneObject& hud = UIManager::Instance()->onScreenControlsSystem->Owner();
    const Ref<CanvasGroup> shown = hud.GetComponent<CanvasGroup>();
    for (const char* name :
         {"Controls/Status/Life", "Controls/Status/Coins", "Controls/Objective", "Controls/Region"}) {
        const Ref<SceneObject> panel = hud.Find(name);
        const Ref<CanvasGroup> group = panel ? panel->GetComponent<CanvasGroup>() : nullptr;
        if (panel && panel->ActiveInHierarchy() && (!shown || shown->Alpha() > 0) && (!group || group->Alpha() > 0))
            panels.emplace_back(name, panel->GetComponent<RectTransform>()->ScreenRect());
    }
    for (const Ref<UI::Menus::UIElement>& page : UIManager::Instance()->notifications->Pages()) {
        const Ref<SceneObject> panel = page->Owner().ActiveInHierarchy() ? page->Owner().Find("Panel") : nullptr;
        if (panel)
            panels.emplace_back(page->Owner().Name() + " panel", panel->GetComponent<RectTransform>()->ScreenRect());
    }
    if (const Ref<SceneObject> saved = UIManager::Instance()->notifications->SavingIcon(); saved->ActiveInHierarchy())
        panels.emplace_back("the note that the game has saved", saved->GetComponent<RectTransform>()->ScreenRect());
    return panels;
}

/// What the arrow leads to: the place, with its ring and whoever stands there; for an exit, its doorway.
Place ArrowTarget() {
    const Ref<ObjectivePointer> pointer = FindComponent<ObjectivePointer>();
    const auto node = pointer->nodeReference.As<IWorldPosition>();
    if (pointer->isInTargetRegion)
        return {"the arrow's place", Vec2(pointer->pointTowardsPosition), 0, node->GetRadius(),
                bool(node->GetTargetCharacter())};
    for (const Ref<TransitionTriggerArea>& exit : FindComponents<TransitionTriggerArea>()) {
        const Rect area = exit->GetComponent<Collider2D>()->Bounds();
        if (area.Contains(Vec2(pointer->pointTowardsPosition)))
            return {"the exit", area.Center(), 0, std::min(area.Size().x, area.Size().y) / 2};
    }
    return {"the exit", Vec2(pointer->pointTowardsPosition), 0};
}

class WayOnAsTheArrowFirstPoints : public testing::TestWithParam<FirstSight> {};

// From the moment the arrow first points at a place in sight, and while the camera settles, neither the place nor the
// player lies under an on-screen control, the HUD's panels or a notification's panel, wherever the camera can look
// so: it turns towards what would be covered.
TEST_P(WayOnAsTheArrowFirstPoints, ThePlaceAndThePlayerShowClearOfTheControlsAndPanels) {
    constexpr float settling = 0.75f;
    constexpr float watched = 3;
    constexpr float sampled = 0.25f;
    const FirstSight& row = GetParam();
    const bool ends = row.objective == "questEnd";
    const std::string objective =
        ends ? R"("type": "QuestEnd")"
             : fmt::format(R"("regionDef": "Assets/Regions/{}", {})", row.region, row.objective);
    const std::string talkedAndSaved =
        R"({"name": "first", "type": "DialogueEventNode", "speaker": "Resources/CharacterDefs/Odile",
            "text": "Off you go!", "exit": "save"},
           {"name": "save", "type": "SaveProgress", "exit": "then"},)";
    const std::string node = row.saved ? talkedAndSaved + fmt::format(R"({{"name": "then", {}}})", objective)
                                       : fmt::format(R"({{"name": "first", {}}})", objective);
    QuestGame game(node, SaveSetup{.region = row.region}, GameSetup{.platform = row.platform});
    game.Run(0.5f);
    const bool touch = row.platform == Platform::Android;
    if (touch) {
        game.hands.Touch(Camera::Main()->WorldToScreenPoint(game.Player().Owner().Position2D()));
        game.Run(0.5f);
    }
    SceneObject& player = game.Player().Owner();
    player.SetPosition(
        Vec3(row.standing ? *row.standing : SceneManager::Instance()->GetMarkerPositionByLabel(row.from), 0));
    Camera::Main()->GetComponent<CameraController2D>()->InstantScrollTo(Ref<SceneObject>(player));
    game.Begin();
    if (row.saved) {
        game.Run(0.5f);
        for (int taps = 0; taps < 4 && UIManager::Instance()->dialogueSystem->isOpen; ++taps) {
            game.hands.Tap(Key::Enter);
            game.Run(0.5f);
        }
        ASSERT_FALSE(UIManager::Instance()->dialogueSystem->isOpen);
        ASSERT_TRUE(UIManager::Instance()->notifications->SavingIcon()->ActiveInHierarchy());
    }
    game.Run(settling);
    for (float seconds = settling; seconds <= watched; seconds += sampled) {
        auto covers = ControlsOnScreen(touch);
        std::ranges::move(PanelsOnScreen(), std::back_inserter(covers));
        if (!ends) {
            const std::string covering = CoveringControl(ArrowTarget(), covers);
            EXPECT_EQ(covering, "") << "the place, after " << seconds << " s";
            if (!covering.empty())
                break;
        }
        const Place body{"the player", player.Position2D(), 0, 0, true};
        const std::string covering = CoveringControl(body, covers);
        EXPECT_EQ(covering, "") << "the player, after " << seconds << " s";
        for (const Vec2& point : AimsAt(body))
            EXPECT_TRUE(Rect({0, 0}, Screen::Size()).Contains(Camera::Main()->WorldToScreenPoint(point)))
                << "the player is off the screen at " << Describe(point) << ", after " << seconds << " s";
        if (!covering.empty() || HasFailure())
            break;
        game.Run(sampled);
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, WayOnAsTheArrowFirstPoints, testing::ValuesIn(firstSights));

// In the lighthouse's yard a child holds the mouse on the wheelbarrow's ring from along the path, and the hand drifts
// a little as the player walks and the view runs ahead: the player stops in the ring, where the action button
// decorates the lawn, instead of walking through it onto the lawn beyond.
TEST(WayOnInTheYard, AHandThatDriftsALittleOnTheWheelbarrowsRingStillStopsThePlayerInIt) {
    StartedGame game(SaveSetup{.region = "Yard", .marker = "default"});
    game.Run(1);
    const Ref<ObjectiveTrigger> ring = FindObject("Wheelbarrow")->GetComponentInChildren<ObjectiveTrigger>();
    ASSERT_TRUE(ring);
    const Vec2 middle = ring->Owner().Position2D();
    SceneObject& player = game.Player().Owner();
    // Twice as far as a steady hand may shake.
    const float drift = 0.06f * static_cast<float>(Screen::Height());
    for (const Vec2& from : {middle + Vec2(5, 0), middle + Vec2(4, -2.5f), middle + Vec2(1, -4)}) {
        SCOPED_TRACE("from " + Describe(from));
        StandThere(game, from);
        const Vec2 pressed = Camera::Main()->WorldToScreenPoint(middle);
        game.hands.PressMouse(pressed);
        game.Run(0.3f);
        game.hands.MoveMouse(pressed + Vec2(drift / 2, drift));
        game.Run(3);
        const Vec2 feet = player.Position2D();
        game.hands.ReleaseMouse();
        game.Run(0.2f);
        EXPECT_EQ(CharacterInputManager::Instance()->currentObjectiveTrigger, ring)
            << "the player stopped at " << Describe(feet);
    }
}

// In the market the way on runs straight: holding the mouse along the arrow, from wherever a quest leaves the player,
// brings the player there without a turn, over the bridge too rather than into the bank below it.
TEST(WayOnInTheMarket, HoldingTheMouseAlongTheArrowBringsThePlayerThere) {
    StartedGame game(SaveSetup{.region = "Market", .marker = "default"});
    game.Run(1);
    const RegionDef& region = *SceneManager::Instance()->currentRegion;
    RoomToWalk room(FindComponent<AStarGrid>()->gridWorldSize, clearance, IsInTheWayNow);
    Explore(room, Entrances(region));
    for (const Ref<TransitionTriggerArea>& exit : FindComponents<TransitionTriggerArea>())
        exit->Owner().SetActive(false);
    const auto controls = ControlsOnScreen(false);
    for (const Leg& leg : Legs(region, room, ArrowPlaces(region))) {
        SCOPED_TRACE(leg.to.name + ", " + leg.name);
        const Ending ending = HoldOnTheWay(game, leg, false, controls);
        EXPECT_TRUE(ending.arrived) << "the player stopped at " << Describe(ending.where) << " after " << ending.seconds
                                    << " s";
    }
}

/// A region with one objective, which the arrow leads to; by touch, a finger has been used once.
class ArrowLeadsTo : public QuestGame {
public:
    ArrowLeadsTo(const std::string& region, const std::string& objective, Platform platform)
        : QuestGame(fmt::format(R"({{"name": "first", "regionDef": "Assets/Regions/{}", {}}})", region, objective),
                    SaveSetup{.region = region}, GameSetup{.platform = platform}) {
        Run(0.5f);
        if (platform == Platform::Android) {
            hands.Touch(Camera::Main()->WorldToScreenPoint(Player().Owner().Position2D()));
            Run(0.5f);
        }
    }
};

/// On the quay, with the arrow leading into the store yard.
class StoreYardGame : public ArrowLeadsTo {
public:
    explicit StoreYardGame(Platform platform)
        : ArrowLeadsTo("Quay", R"("type": "InteractWith", "positionMarker": "store-yard", "radius": 1)", platform) {}
};

// While the arrow leads into the quay's store yard, whose gate opens while the crate stands on the plate, the player
// who walks round the crate to push it sees the plate clear of the on-screen controls from wherever they stand, the
// bag's button too, by mouse and by touch.
TEST(WayOnAtTheStoreYard, ThePlateThatOpensTheWayShowsClearOfTheControlsWhileThePlayerPushesTheCrate) {
    constexpr float nearest = 1.2f;
    constexpr float farthest = 4.5f;
    constexpr float step = 0.5f;
    for (const Platform platform : {Platform::Desktop, Platform::Android}) {
        const bool touch = platform == Platform::Android;
        SCOPED_TRACE(touch ? "by touch" : "by mouse");
        StoreYardGame game(platform);
        game.Begin();
        game.Run(0.5f);
        const Vec2 crate = FindObject("YardCrate")->Position2D();
        const Rect plateArea = FindObject("YardPlate")->GetComponent<Collider2D>()->Bounds();
        const Place plate{"the plate", plateArea.Center(), 0, glm::length(plateArea.Size()) / 2};
        const auto controls = ControlsOnScreen(touch);
        SceneObject& player = game.Player().Owner();
        CameraController2D& camera = *Camera::Main()->GetComponent<CameraController2D>();
        int tried = 0;
        for (float x = crate.x - farthest; x <= crate.x + farthest; x += step) {
            for (float y = crate.y - farthest; y <= crate.y + farthest; y += step) {
                const Vec2 spot{x, y};
                const float distance = Distance(spot, crate);
                if (distance < nearest || distance > farthest ||
                    std::ranges::any_of(
                        Physics::OverlapCircle(spot, bodyRadius + 0.1f), [&](const Ref<Collider2D>& hit) {
                            return !hit->IsTrigger() && hit->GetComponentInParent<Character>().Get() != &game.Player();
                        }))
                    continue;
                ++tried;
                player.SetPosition(Vec3(spot, 0));
                camera.InstantScrollTo(Ref<SceneObject>(player));
                game.Run(1.5f);
                EXPECT_EQ(CoveringControl(plate, controls), "") << "seen from " << Describe(spot);
            }
        }
        EXPECT_GE(tried, 18);
    }
}

/// A door or gate in sight of the player, where the arrow first leads to an objective beyond it or back out through it,
/// or elsewhere: where the player stands then, and whether the door stands open by then.
struct DoorOnTheWay {
    std::string region;
    std::string door;
    std::string objective;
    std::string from;
    bool open;
    bool onTheWay = true;
};

void PrintTo(const DoorOnTheWay& row, std::ostream* out) {
    *out << row.region << " " << row.door << (row.open ? " open" : " shut") << " from " << row.from
         << (row.onTheWay ? "" : ", off the way");
}

const DoorOnTheWay doorsOnTheWay[] = {
    // The crate still waits by the plate, and the heap inside lies out of sight.
    {"Quay", "YardGate", R"("type": "InteractWith", "positionMarker": "store-yard", "radius": 1)", "push-spot", false},
    // The crate has just been pushed onto the plate.
    {"Quay", "YardGate", R"("type": "InteractWith", "positionMarker": "store-yard", "radius": 1)", "push-spot", true},
    // From the heap back out to the mosaic; from the push spot the mosaic lies straight ahead.
    {"Quay", "YardGate", R"("type": "ArriveAt", "positionMarker": "fight-a", "radius": 1.2)", "store-yard", true},
    {"Quay", "YardGate", R"("type": "ArriveAt", "positionMarker": "fight-a", "radius": 1.2)", "push-spot", true, false},
    // The gold lever is to be flipped through the gate, and then it has been.
    {"Wreck", "HoldGate", R"("type": "InteractWith", "positionMarker": "captains-book", "radius": 1)", "hold-spot",
     false},
    {"Wreck", "HoldGate", R"("type": "InteractWith", "positionMarker": "captains-book", "radius": 1)", "hold-spot",
     true},
    // From the captain's book out to the great door.
    {"Wreck", "HoldGate", R"("type": "InteractWith", "positionMarker": "hall-door", "radius": 1)", "captains-book",
     true},
};

class WayOnThroughADoor : public testing::TestWithParam<DoorOnTheWay> {};

// A door or gate on the way on shows clear of the on-screen controls from where the player stands when the arrow first
// leads through it, shut or open, by keys, mouse and touch, in a window of any usual shape; one that the way passes by
// does not turn the camera.
TEST_P(WayOnThroughADoor, TheDoorShowsClearOfTheControlsWhileTheWayGoesThroughIt) {
    constexpr float regionNameShows = 5;
    const DoorOnTheWay& row = GetParam();
    for (const std::string_view by : {"by keys", "by mouse", "by touch"}) {
        SCOPED_TRACE(by);
        const bool touch = by == "by touch";
        ArrowLeadsTo game(row.region, row.objective, touch ? Platform::Android : Platform::Desktop);
        // A key that does nothing in play, or the pointer moved aside.
        if (by == "by keys")
            game.hands.Tap(Key::P);
        else if (by == "by mouse")
            game.hands.MoveMouse(Screen::Size() / 2.f);
        const Ref<Door> door = FindObject(row.door)->GetComponent<Door>();
        const Rect doorArea = door->GetComponent<Collider2D>()->Bounds();
        if (row.open) {
            door->AddInput(door->requiredUnlockInputs);
            door->Open();
        }
        const Place doorway{row.door, doorArea.Center(), 0, glm::length(doorArea.Size()) / 2};
        SceneObject& player = game.Player().Owner();
        CameraController2D& camera = *Camera::Main()->GetComponent<CameraController2D>();
        game.Begin();
        // The region's name, which the camera also keeps the way on clear of, has gone by then.
        if (!row.onTheWay)
            game.Run(regionNameShows);
        for (const Vec2i& screen : windowShapes) {
            SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
            game.Resize(screen.x, screen.y);
            player.SetPosition(Vec3(Vec2(SceneManager::Instance()->GetMarkerPositionByLabel(row.from)), 0));
            camera.InstantScrollTo(Ref<SceneObject>(player));
            game.Run(2);
            if (row.onTheWay)
                EXPECT_EQ(CoveringControl(doorway, ControlsOnScreen(touch)), "");
            else
                EXPECT_EQ(camera.Clearance, Vec2(0)) << "turned by " << Describe(camera.Clearance);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, WayOnThroughADoor, testing::ValuesIn(doorsOnTheWay));

// In the quay's store yard, where the heap to be searched lies at the foot of its ring, a child holds the mouse on the
// heap from either side of it, or on the ring from the gate or beside the heap: the player walks round the heap into
// the ring, where the action button searches it.
TEST(WayOnAtTheStoreYard, HoldingTheMouseOnTheHeapOrItsRingWalksThePlayerIntoTheRing) {
    struct Hold {
        const char* name;
        Vec2 from;
        Vec2 held;
    };
    Vec2 heap;
    Vec2 ringMiddle;
    {
        const StoreYardGame game(Platform::Desktop);
        heap = FindObject("Hoard")->Position2D() - Vec2(0, 0.2f);
        ringMiddle = SceneManager::Instance()->GetMarkerPositionByLabel("store-yard");
    }
    for (const Hold& hold : {Hold{"on the heap from its left", heap + Vec2(-1.8f, 0.2f), heap},
                             Hold{"on the heap from its right", heap + Vec2(2.2f, 0.2f), heap},
                             Hold{"on the ring from the gate", {38, 10.4f}, ringMiddle},
                             Hold{"on the ring from beside the heap", heap + Vec2(-2, 1.2f), ringMiddle}}) {
        SCOPED_TRACE(hold.name);
        StoreYardGame game(Platform::Desktop);
        game.Begin();
        FindObject("YardGate")->GetComponent<Door>()->AddInput(1);
        FindObject("YardGate")->GetComponent<Door>()->Open();
        SceneObject& player = StandThere(game, hold.from);
        const CharacterInputManager& input = *CharacterInputManager::Instance();
        ASSERT_FALSE(input.currentObjectiveTrigger);
        // The camera moves on as the player walks; the pointer stays on the screen where the child put it.
        const Vec2 pressed = Camera::Main()->WorldToScreenPoint(hold.held);
        ASSERT_TRUE(Rect({0, 0}, Screen::Size()).Contains(pressed));
        game.hands.PressMouse(pressed);
        const bool inTheRing = game.RunUntil([&] { return bool(input.currentObjectiveTrigger); }, 6);
        game.hands.ReleaseMouse();
        EXPECT_TRUE(inTheRing) << "the player stopped at " << Describe(player.Position2D());
    }
}

// Leaving the store yard by the gate, a child holds the mouse up and to the left along the arrow towards the fish
// mosaic, where the gate's left post stands straight in the way: the player walks round the post and out, rather
// than stick against it.
TEST(WayOnAtTheStoreYard, HoldingTheMousePastAGatePostWalksThePlayerRoundItAndOut) {
    StoreYardGame game(Platform::Desktop);
    game.Begin();
    FindObject("YardGate")->GetComponent<Door>()->AddInput(1);
    FindObject("YardGate")->GetComponent<Door>()->Open();
    const float outside = 10.6f;
    for (const Vec2& from : {Vec2(38.6f, 7), Vec2(39.5f, 7.5f), Vec2(36.2f, 7.5f)}) {
        for (const Vec2& held : {Vec2(35.5f, 11.2f), Vec2(36.3f, 11.5f)}) {
            SCOPED_TRACE(fmt::format("from {} held at {}", Describe(from), Describe(held)));
            SceneObject& player = StandThere(game, from);
            const Vec2 pressed = Camera::Main()->WorldToScreenPoint(held);
            ASSERT_TRUE(Rect({0, 0}, Screen::Size()).Contains(pressed));
            game.hands.PressMouse(pressed);
            const bool out = game.RunUntil([&] { return player.Position().y > outside; }, 4);
            game.hands.ReleaseMouse();
            game.Run(0.2f);
            EXPECT_TRUE(out) << "the player stopped at " << Describe(player.Position2D());
        }
    }
}

// Where the arrow first points on the way into the quay's store yard and back out of it, with the gate open, a child
// presses and holds the mouse or a finger on the golden arrow itself, drawn on the ground beside the player or over a
// post of the gate: the player walks the way that it points, round the posts, into the heap's ring to stop there or on
// to the mosaic, rather than at the spot under the arrow, on past the ring or into a post to stand there.
TEST(WayOnAtTheStoreYard, HoldingThePointerOnTheArrowWalksThePlayerTheWayItPoints) {
    constexpr float fairTime = 6;
    const std::string intoTheYard = R"("type": "InteractWith", "positionMarker": "store-yard", "radius": 1)";
    const std::string backToTheMosaic = R"("type": "ArriveAt", "positionMarker": "fight-a", "radius": 1.2)";
    struct Press {
        const std::string& objective;
        Vec2 from;
    };
    for (const Press& press :
         {Press{intoTheYard, {36, 12}}, Press{intoTheYard, {37, 12}}, Press{backToTheMosaic, {38.5f, 7}},
          Press{backToTheMosaic, {39, 7}}, Press{backToTheMosaic, {38, 7.5f}}}) {
        for (const Platform platform : {Platform::Desktop, Platform::Android}) {
            const bool touch = platform == Platform::Android;
            SCOPED_TRACE(fmt::format("{} from {}{}", press.objective == intoTheYard ? "into the yard" : "to the mosaic",
                                     Describe(press.from), touch ? " by touch" : ""));
            ArrowLeadsTo game("Quay", press.objective, platform);
            game.Begin();
            FindObject("YardGate")->GetComponent<Door>()->AddInput(1);
            FindObject("YardGate")->GetComponent<Door>()->Open();
            SceneObject& player = StandThere(game, press.from);
            const Ref<ObjectivePointer> arrow = FindComponent<ObjectivePointer>();
            ASSERT_TRUE(arrow);
            const Vec2 pressed =
                arrow->Owner().GetComponentInChildren<Image>()->GetRectTransform().ScreenRect().Center();
            ASSERT_TRUE(arrow->IsDrawnAt(pressed));
            if (touch)
                game.hands.PutFinger(pressed);
            else
                game.hands.PressMouse(pressed);
            const auto arrived = [] {
                return CharacterInputManager::Instance()->currentObjectiveTrigger ||
                       std::ranges::none_of(QuestManager::Instance()->activeQuestNodes,
                                            [](const auto& node) { return node->Name() == "first"; });
            };
            const bool came = game.RunUntil(arrived, fairTime);
            EXPECT_TRUE(came) << "the player stopped at " << Describe(player.Position2D());
            if (came) {
                game.Run(1);
                EXPECT_TRUE(arrived()) << "the player went on, to " << Describe(player.Position2D());
            }
            if (touch)
                game.hands.LiftFinger();
            else
                game.hands.ReleaseMouse();
        }
    }
}

// On the quay a child at the fish mosaic, or on the flagstones below it, holds the mouse level to the right at the
// window's edge, towards the market: the player walks out by the exit rather than stopping short of it beside the lamp
// post and the scrap, where the pointer held at the edge of the view is as far as they go.
TEST(WayOnTheQuay, HoldingTheMouseLevelToTheRightFromTheMosaicReachesTheWayToTheMarket) {
    constexpr float walk = 12;
    constexpr float nearTheEdge = 0.97f;
    StartedGame game(SaveSetup{.region = "Quay", .marker = "default"});
    game.Run(1);
    const Ref<TransitionTriggerArea> exit = FindComponent<TransitionTriggerArea>();
    ASSERT_TRUE(exit);
    const Vec2 exitMiddle = exit->Owner().Position2D();
    const float atTheExit = exit->GetComponent<CircleCollider2D>()->Radius() + bodyRadius;
    exit->Owner().SetActive(false);
    const Vec2 mosaic = FindObject("FishMosaic")->Position2D();
    SceneObject& player = StartedGame::Player().Owner();
    for (const float y : {-1.f, -0.5f, 0.f}) {
        for (const float held : {0.f, 0.4f}) {
            const Vec2 from = mosaic + Vec2(0, y);
            SCOPED_TRACE(fmt::format("from {}, held {} above the feet", Describe(from), held));
            StandThere(game, from);
            const Vec2 level = Camera::Main()->WorldToScreenPoint(from + Vec2(0, held));
            game.hands.PressMouse({nearTheEdge * static_cast<float>(Screen::Width()), level.y});
            const bool arrived = game.RunUntil(
                [&] { return Distance(player.Position2D() + Vec2(0, bodyLift), exitMiddle) <= atTheExit; }, walk);
            game.hands.ReleaseMouse();
            EXPECT_TRUE(arrived) << "the player stopped at " << Describe(player.Position2D());
            game.Run(0.2f);
        }
    }
}

/// Where on the screen a child holds the mouse to go somewhere: level with the player's feet, body or head at the
/// window's edge on that side, along the arrow towards the place at the window's edge, or on the place itself while it
/// shows.
std::vector<std::pair<std::string, Vec2>> HoldsTowards(Vec2 from, Vec2 place) {
    constexpr float edge = 0.97f;
    const Camera& camera = *Camera::Main();
    const Vec2 size = Screen::Size();
    const Vec2 feet = camera.WorldToScreenPoint(from);
    std::vector<std::pair<std::string, Vec2>> holds;
    const float side = place.x > from.x ? edge * size.x : (1 - edge) * size.x;
    for (const float lift : {0.f, 0.85f, 1.6f})
        holds.emplace_back(fmt::format("level, {} above the feet", lift),
                           Vec2(side, camera.WorldToScreenPoint(from + Vec2(0, lift)).y));
    // Along the arrow, which turns above the player towards the place.
    constexpr float arrowLift = 50;
    const Vec2 arrow = feet + Vec2(0, arrowLift * Canvas::ScaleFactor());
    const Vec2 there = camera.WorldToScreenPoint(place);
    const Vec2 way = Normalized(there - arrow);
    float reach = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        if (way[axis] > 0)
            reach = std::min(reach, (edge * size[axis] - arrow[axis]) / way[axis]);
        else if (way[axis] < 0)
            reach = std::min(reach, ((1 - edge) * size[axis] - arrow[axis]) / way[axis]);
    }
    holds.emplace_back("towards it", arrow + way * reach);
    if (there.x >= 0 && there.y >= 0 && there.x <= size.x && there.y <= size.y)
        holds.emplace_back("on it", there);
    return holds;
}

// On the quay a child holds the mouse on the way to the market, or towards it, from where the arrow first points
// there: by Bram, and at the mosaic or a little above it after the last fight. The view that follows the player must
// not carry the ground under the pointer up and away from the way, and a pointer held by the region's edge beside the
// way out takes the player out.
TEST(WayOnTheQuay, AMouseHeldOnTheWayToTheMarketOrTowardsItLeadsThere) {
    constexpr float walk = 12;
    StartedGame game(SaveSetup{.region = "Quay", .marker = "default"});
    game.Run(1);
    const auto quay = Content::Load<RegionDef>("Assets/Regions/Quay");
    const Vec2 exitMiddle = SceneManager::Instance()->GetMarkerPositionByLabel("to-market");
    const Vec2 mosaic = FindObject("FishMosaic")->Position2D();
    Vec2 bram{0};
    for (const Ref<Character>& person : EntityManager::Instance()->characters) {
        if (person && person->characterDef && person->characterDef->Name() == "Bram")
            bram = person->Owner().Position2D();
    }
    ASSERT_NE(bram, Vec2(0));
    int tried = 0;
    for (const Vec2& from : {bram + Vec2(1, 0), bram + Vec2(1, -1), mosaic, mosaic + Vec2(0, 1), mosaic + Vec2(0, 2),
                             mosaic + Vec2(-3, 1.5f), mosaic + Vec2(3, 1)}) {
        // Each walk out makes the quay anew, with a camera of its own.
        const auto standThere = [&] { StandThere(game, from); };
        standThere();
        for (const auto& [hold, screenPoint] : HoldsTowards(from, exitMiddle)) {
            SCOPED_TRACE(fmt::format("from {}, held {}", Describe(from), hold));
            ++tried;
            standThere();
            game.hands.PressMouse(screenPoint);
            const auto hasLeft = [&] { return SceneManager::Instance()->currentRegion != quay; };
            const bool left = game.RunUntil(hasLeft, walk);
            game.hands.ReleaseMouse();
            EXPECT_TRUE(left) << "the player stopped at " << Describe(StartedGame::Player().Owner().Position2D());
            if (!left)
                continue;
            game.AwaitArrival();
            SceneManager::Instance()->GoToRegion(quay, "default");
            game.AwaitArrival();
            game.Run(0.5f);
        }
    }
    EXPECT_GE(tried, 28);
}

int NodeIndex(const std::string& quest, std::string_view name) {
    const auto& nodes = Content::Load<QuestGraph>("Assets/Quests/" + quest)->Nodes();
    return static_cast<int>(std::ranges::find_if(nodes, [name](const auto& node) { return node->Name() == name; }) -
                            nodes.begin());
}

/// A game on the dunes at that marker, with Oil for the Lamp at following the crab's tracks; with the hoverboard
/// chosen on the skill button too, for a rider.
SaveSetup FollowingTheTracks(std::string marker, bool withTheBoard) {
    return {"Dunes", std::move(marker), [withTheBoard](SerializablePlayerData& data) {
                data.questsAvailable = {"OilForTheLamp"};
                data.currentQuest = "OilForTheLamp";
                data.currentQuestNodes = {NodeIndex("OilForTheLamp", "follow-the-tracks")};
                if (withTheBoard) {
                    data.skillsUnlocked = data.skillsActive = {"skill_hoverboard"};
                    data.selectedSkill = "skill_hoverboard";
                }
            }};
}

// On the dunes a child rides the hoverboard to the ring where the crab's tracks lead, holding the mouse towards it, or
// where the rider would stand in it, or on it once it shows, from where the arrow first points there (by the flag,
// where the race leaves the player) and on the way, standing on the board or already riding. The rider comes into the
// ring and stays by it, and slides on past the deck chair and the parasol on the way instead of wedging between them.
TEST(WayOnTheDunes, AMouseHeldTowardsTheTracksRingBringsARiderIntoIt) {
    constexpr float ride = 12;
    constexpr float stayedNear = 3;
    int tried = 0;
    for (const Vec2& from : {Vec2(9, 17.5f), Vec2(15, 16), Vec2(22, 17), Vec2(20, 13)}) {
        // Standing on the board, or riding it up or on to the right by the keys when the mouse goes down.
        for (const std::optional<Key> riding :
             {std::optional<Key>(), std::optional(Key::UpArrow), std::optional(Key::RightArrow)}) {
            // Towards the ring, towards where a rider stands in it, a body's height above, or on the ring itself.
            for (const int aim : {0, 1, 2}) {
                StartedGame game(FollowingTheTracks("flag", true));
                game.Run(1);
                SceneObject& player = StartedGame::Player().Owner();
                player.SetPosition(Vec3(from, 0));
                Camera::Main()->GetComponent<CameraController2D>()->InstantScrollTo(Ref<SceneObject>(player));
                game.Run(0.5f);
                CharacterInputManager::Instance()->UseSelectedSkill();
                game.Run(0.5f);
                const Vec2 ring = SceneManager::Instance()->GetMarkerPositionByLabel("fight-b");
                constexpr float ridingFor = 0.8f;
                if (riding) {
                    game.hands.Press(*riding);
                    game.Run(ridingFor);
                }
                // The keys' badges go as soon as the mouse is used, so only the buttons themselves are in the way.
                const auto controls = ControlsOnScreen(false, false);
                constexpr float standingLift = 1.2f;
                const auto [hold, screenPoint] =
                    HoldsTowards(player.Position2D(), ring + Vec2(0, aim == 1 ? standingLift : 0)).back();
                const auto isOnAControl = [&screenPoint](const auto& control) {
                    return control.second.Contains(screenPoint);
                };
                // A press on a button works the button.
                if ((aim == 2) != (hold == "on it") || std::ranges::any_of(controls, isOnAControl)) {
                    if (riding)
                        game.hands.Release(*riding);
                    continue;
                }
                SCOPED_TRACE(fmt::format("from {}, held {}{}{}", Describe(from), hold,
                                         aim == 1 ? " where one stands" : "",
                                         !riding                  ? ""
                                         : riding == Key::UpArrow ? ", riding up"
                                                                  : ", riding on"));
                ++tried;
                game.hands.PressMouse(screenPoint);
                if (riding)
                    game.hands.Release(*riding);
                const auto isMet = [] {
                    return std::ranges::none_of(QuestManager::Instance()->activeQuestNodes,
                                                [](const auto& node) { return node->Name() == "follow-the-tracks"; });
                };
                EXPECT_TRUE(game.RunUntil(isMet, ride)) << "the rider went by, to " << Describe(player.Position2D());
                game.Run(1);
                EXPECT_LT(Distance(player.Position2D(), ring), stayedNear)
                    << "the rider rode on, to " << Describe(player.Position2D());
                game.hands.ReleaseMouse();
            }
        }
    }
    EXPECT_GE(tried, 18);
}

// On the dunes a child rides the board to the left along the top of the region, past where the life bar, the coins
// and the objective's banner sit in the window's top left corner, in a window of each usual shape: the camera keeps the
// rider in sight clear of them all the way, without the view jumping as it does so.
TEST(WayOnTheDunes, ARiderAlongTheTopPassesThePanelsInSightAndTheViewGlides) {
    constexpr float ride = 3;
    // The board covers about 1.5% of the view's height in a frame, and the view may move as far again to clear it.
    constexpr float steepestShare = 0.04f;
    for (const Vec2i& screen : windowShapes) {
        for (const float along : {18.f, 19.f, 20.f}) {
            SCOPED_TRACE(fmt::format("{}x{}, along y = {}", screen.x, screen.y, along));
            StartedGame game(FollowingTheTracks("flag", true));
            game.Run(1);
            game.Resize(screen.x, screen.y);
            for (const Ref<TransitionTriggerArea>& exit : FindComponents<TransitionTriggerArea>())
                exit->Owner().SetActive(false);
            // The region's name has gone by the time the ride starts.
            SceneObject& player = StandThere(game, Vec2(40, along));
            game.Run(5);
            CharacterInputManager::Instance()->UseSelectedSkill();
            game.Run(0.5f);
            game.hands.Press(Key::LeftArrow);
            const SceneObject& camera = Camera::Main()->Owner();
            Vec2 shown = camera.Position2D();
            float steepest = 0;
            std::string covering;
            for (float seconds = 0; seconds < ride && covering.empty(); seconds += 1.f / 60) {
                game.Run(1.f / 60);
                steepest = std::max(steepest, Distance(camera.Position2D(), shown) * Camera::Main()->PixelsPerUnit() /
                                                  static_cast<float>(screen.y));
                shown = camera.Position2D();
                covering = CoveringControl({"the rider", player.Position2D(), 0, 0, true}, PanelsOnScreen());
                EXPECT_EQ(covering, "") << "at " << Describe(player.Position2D()) << ", after " << seconds << " s";
            }
            game.hands.Release(Key::LeftArrow);
            EXPECT_TRUE(!covering.empty() || player.Position().x < 10) << "the ride stopped short";
            EXPECT_LE(steepest, steepestShare) << "the view moved by so much of its height in one frame";
        }
    }
}

// On the Quay a child walks by the keys along the quay towards the beach, letting go of the arrow key for a moment
// between strides, where a player who stops sees the view turn to show the way on from under the objective's banner:
// the view goes on along the walk, level, rather than lurching up towards that turn at every pause and back.
TEST(WayOnTheQuay, AWalkByTheKeysThatPausesBetweenStridesKeepsTheViewLevel) {
    constexpr float stride = 0.25f;
    constexpr int strides = 4;
    // The walk is level; the view may rise or fall by a little as the walk's pace changes at the pauses.
    constexpr float steadyShare = 0.01f;
    StartedGame game({"Quay", "game-1", [](SerializablePlayerData& data) {
                          data.questsAvailable = {"CrabsOnTheQuay"};
                          data.currentQuest = "CrabsOnTheQuay";
                          data.currentQuestNodes = {NodeIndex("CrabsOnTheQuay", "to-the-beach")};
                      }});
    // The region's name still shows over the way on.
    game.Run(0.5f);
    const SceneObject& player = game.Player().Owner();
    const float level = player.Position().y;
    const SceneObject& camera = Camera::Main()->Owner();
    float lowest = camera.Position().y;
    float highest = lowest;
    const auto step = [&] {
        game.Run(1.f / 60);
        lowest = std::min(lowest, camera.Position().y);
        highest = std::max(highest, camera.Position().y);
    };
    for (int pause = 0; pause < strides; ++pause) {
        game.hands.Press(Key::LeftArrow);
        for (float seconds = 0; seconds < stride; seconds += 1.f / 60)
            step();
        game.hands.Release(Key::LeftArrow);
        step();
    }
    EXPECT_NEAR(player.Position().y, level, 0.05f) << "the walk was not level";
    EXPECT_LE((highest - lowest) / Camera::Main()->orthographicSize / 2, steadyShare)
        << "the share of its height by which the view rose and fell along the walk";
}

// A ring that came about the player where they stood, as the next objective's ring does, is met only by walking in
// again; a mouse held away from it walks the player off rather than holding them in it.
TEST(WayOnTheDunes, AMouseHeldAwayFromARingArmedAboutThePlayerWalksThemOff) {
    StartedGame game(FollowingTheTracks("fight-b", false));
    game.Run(1.5f);
    SceneObject& player = StartedGame::Player().Owner();
    const Vec2 ring = SceneManager::Instance()->GetMarkerPositionByLabel("fight-b");
    ASSERT_LT(Distance(player.Position2D(), ring), 0.5f);
    constexpr float reach = 5;
    constexpr float bodyHeight = 0.8f;
    game.hands.PressMouse(Camera::Main()->WorldToScreenPoint(player.Position2D() + Vec2(-reach, bodyHeight)));
    game.Run(1.5f);
    EXPECT_GT(Distance(player.Position2D(), ring), 2.f) << "held at " << Describe(player.Position2D());
    game.hands.ReleaseMouse();
}

// A mouse held level past a side quest's start, the walk passing just beside its ring, walks the player on by; it
// does not draw them in to start that quest.
TEST(WayOnTheYard, AMouseHeldPastTheSideQuestsRingWalksThePlayerByIt) {
    StartedGame game({"Yard", "doorstep", [](SerializablePlayerData& data) { data.questsAvailable = {"Postbox"}; }});
    game.Run(1.5f);
    SceneObject& player = StartedGame::Player().Owner();
    const Vec2 postbox = SceneManager::Instance()->GetMarkerPositionByLabel("postbox");
    constexpr Vec2 besideTheWay{-3, -1.2f};
    player.SetPosition(Vec3(postbox + besideTheWay, 0));
    Camera::Main()->GetComponent<CameraController2D>()->InstantScrollTo(Ref<SceneObject>(player));
    game.Run(0.5f);
    constexpr Vec2 ahead{6, 0.8f};
    game.hands.PressMouse(Camera::Main()->WorldToScreenPoint(player.Position2D() + ahead));
    game.Run(2.5f);
    EXPECT_FALSE(QuestManager::Instance()->currentQuest) << "drawn in, to " << Describe(player.Position2D());
    EXPECT_GT(player.Position2D().x, postbox.x + 1);
    game.hands.ReleaseMouse();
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
