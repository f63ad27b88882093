/*
 * Moves the player towards a goal in small steps, each worked out afresh from the world as it
 * stands, so the caller has to ask again until the player is there. `Ground` floods the grid's
 * free cells from a point to tell what can be walked to; what lies beyond is reached by a swing or
 * through a gate that a lever opens. Skills take a single press per call, either to switch or to
 * use, and walking goes to the shared `Walker` in short strides.
 */
#include "support/players/Wayfinder.h"

#include "characters/CharacterInputManager.h"
#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "combat/skills/RopeSnareSpot.h"
#include "combat/skills/Skill.h"
#include "engine/Engine.h"
#include "foundation/scenes/SceneManager.h"
#include "support/StartedGame.h"
#include "world/props/BreakableProp.h"
#include "world/props/Door.h"
#include "world/props/Lever.h"
#include "world/props/PushableProp.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

constexpr std::string_view hoverboard = "skill_hoverboard";
/// Long enough for a swing, a push or a cooldown to be over.
constexpr float skillSeconds = 1;

Vec2 PlaceOf(const Component& component) {
    return component.Owner().Position2D();
}

Vec2 PlayerPlace() {
    return PlaceOf(StartedGame::Player());
}

bool IsSelected(std::string_view skillId) {
    const Ref<SkillDef> selected = CharacterInputManager::Instance()->selectedSkill;
    return selected && selected->id == skillId;
}

bool Carries(std::string_view skillId) {
    return std::ranges::any_of(StartedGame::Player().skills,
                               [skillId](const Ref<Skill>& skill) { return skill->def && skill->def->id == skillId; });
}

// No id is checked: any active skill counts as riding.
bool IsRiding() {
    return std::ranges::any_of(StartedGame::Player().skills, [](const Ref<Skill>& skill) { return skill->isActive; });
}

/// The ground that can be walked to from a point, with the closed gates as walls, and the props at `blockers` too.
class Ground {
public:
    explicit Ground(Vec2 from, const Ref<Door>& takenAsOpen = {}, const std::vector<Vec2>& blockers = {})
        : grid(*SceneManager::Instance()->worldGrid) {
        constexpr float gateReach = 1.3f;
        // As the walker keeps clear of them.
        constexpr float propBerth = 0.95f;
        std::vector<Ref<Door>> gates = FindComponents<Door>();
        std::erase_if(gates, [&takenAsOpen](const Ref<Door>& gate) { return gate->isOpen || gate == takenAsOpen; });
        const auto isFree = [&](const Node& cell) {
            const Vec2 center = grid.WorldPointFromNode(cell);
            // Cells around the gate taken as open are free even where the grid has them solid: one
            // at 1.2 from it passes here, while one at 1.3 gets the usual tests.
            if (takenAsOpen && Distance(center, PlaceOf(*takenAsOpen)) < gateReach)
                return true;
            return !cell.isSolid && std::ranges::none_of(gates, [&](const Ref<Door>& gate) {
                return Distance(center, PlaceOf(*gate)) < gateReach;
            }) && std::ranges::none_of(blockers, [&](Vec2 prop) { return Distance(center, prop) < propBerth; });
        };
        std::vector<Node*> neighbours;
        // The first cell is not tested, since a player pressed against an obstacle may stand in a
        // solid one. So `cells` is never empty, and `NearestTo` has something to choose from.
        cells.push_back(grid.NodeFromWorldPoint(from));
        std::vector<bool> seen(grid.Nodes().size());
        // Goes by index, since the vector grows during the loop and an iterator would not survive
        // that.
        for (std::size_t next = 0; next < cells.size(); ++next) {
            grid.GetNeighboringNodes(*cells[next], neighbours);
            for (const Node* cell : neighbours) {
                const auto index = static_cast<std::size_t>(cell - grid.Nodes().data());
                if (!seen[index] && isFree(*cell))
                    cells.push_back(cell);
                // Blocked cells are marked too, so that no cell is tested twice.
                seen[index] = true;
            }
        }
    }

    Vec2 NearestTo(Vec2 point) const {
        const auto distance = [&](const Node* cell) { return Distance(Vec2(grid.WorldPointFromNode(*cell)), point); };
        return grid.WorldPointFromNode(*std::ranges::min(cells, {}, distance));
    }

    /// A place may lie in a cell that an obstacle only touches.
    bool Holds(Vec2 point) const { return Distance(NearestTo(point), point) < 1.3f; }

private:
    AStarGrid& grid;
    std::vector<const Node*> cells;
};

}

void Wayfinder::Approach(Vec2 goal, float within) {
    // Breakable props are not walls here; `PropInTheWay` answers for those.
    if (const Ground ground(PlayerPlace()); !ground.Holds(goal)) {
        // Getting off comes before any mat or lever, and its one press is the whole move of this
        // call.
        if (HopOff())
            return;
        for (const Ref<RopeSnareSpot>& mat : FindComponents<RopeSnareSpot>()) {
            if (ground.Holds(PlaceOf(*mat)) && Ground(mat->swingEndPosition->Position2D()).Holds(goal))
                return Swing(PlaceOf(*mat));
        }
        for (const Ref<Lever>& lever : FindComponents<Lever>()) {
            // Each gate is tried alone, with the other closed ones still as walls, so a lever is
            // chosen only if one of its gates by itself frees the way.
            const auto barsTheWay = [goal](const Ref<Door>& gate) { return Ground(PlayerPlace(), gate).Holds(goal); };
            // One that is on already gives what it can: working it again would take that back.
            if (!lever->isActivated && (lever->isGold || ground.Holds(PlaceOf(*lever))) &&
                std::ranges::any_of(lever->doorsToOpen, barsTheWay))
                return Work(*lever, ground.NearestTo(PlaceOf(*lever)));
        }
    } else {
        RideIfFar(goal);
    }
    // Also the fallback when no mat or lever leads to the goal.
    StrideTo(goal, within);
}

// Goes through the same choices as `Approach` without pressing anything, and adds the test for the
// skills they need, which `Approach` leaves out. A new way past an obstacle has to go into both.
bool Wayfinder::KnowsWayTo(Vec2 goal) const {
    const Ground ground(PlayerPlace());
    if (ground.Holds(goal))
        return true;
    if (Carries("skill_ropesnare")) {
        for (const Ref<RopeSnareSpot>& mat : FindComponents<RopeSnareSpot>()) {
            if (ground.Holds(PlaceOf(*mat)) && Ground(mat->swingEndPosition->Position2D()).Holds(goal))
                return true;
        }
    }
    const bool hasGun = Carries("skill_gravitygun");
    for (const Ref<Lever>& lever : FindComponents<Lever>()) {
        // A gold lever takes both the gun and the magnet, a pressure plate the gun and some crate
        // in the scene, and a plain lever no skill.
        const bool canWork = lever->isGold ? hasGun && Carries("skill_goldmagnet")
                                           : !lever->requiresPressure || (hasGun && FindComponent<PushableProp>());
        const auto barsTheWay = [goal](const Ref<Door>& gate) { return Ground(PlayerPlace(), gate).Holds(goal); };
        if (canWork && !lever->isActivated && (lever->isGold || ground.Holds(PlaceOf(*lever))) &&
            std::ranges::any_of(lever->doorsToOpen, barsTheWay))
            return true;
    }
    return false;
}

Ref<BreakableProp> Wayfinder::PropInTheWay(Vec2 goal) const {
    constexpr std::size_t most = 4;
    std::vector<Ref<BreakableProp>> props = FindComponents<BreakableProp>();
    const auto holdsGoal = [goal](const std::vector<Ref<BreakableProp>>& standing) {
        std::vector<Vec2> places;
        for (const Ref<BreakableProp>& prop : standing)
            places.push_back(PlaceOf(*prop));
        return Ground(PlayerPlace(), {}, places).Holds(goal);
    };
    if (holdsGoal(props))
        return nullptr;
    // Take them away from the goal outwards until the way is free, and then put back each that was not in it.
    std::ranges::sort(props, {}, [goal](const Ref<BreakableProp>& prop) { return Distance(PlaceOf(*prop), goal); });
    std::vector<Ref<BreakableProp>> inTheWay;
    // Stops at four props, which bounds the number of floods, as each test runs a new one.
    while (!props.empty() && inTheWay.size() < most && !holdsGoal(props)) {
        inTheWay.push_back(props.front());
        props.erase(props.begin());
    }
    if (!holdsGoal(props))
        return nullptr;
    // With A, B and C at 1, 2 and 3 from the goal and only B in the way, the loop above takes A
    // and B. Here A goes back and the goal is still held, so A is dropped from the list; B would
    // block it again, so B stays.
    std::erase_if(inTheWay, [&](const Ref<BreakableProp>& prop) {
        props.push_back(prop);
        if (holdsGoal(props))
            return true;
        // Leaves the way free again, so that the next prop is tested by itself.
        props.pop_back();
        return false;
    });
    const auto distance = [](const Ref<BreakableProp>& prop) { return Distance(PlaceOf(*prop), PlayerPlace()); };
    return inTheWay.empty() ? nullptr : std::ranges::min(inTheWay, {}, distance);
}

// Calls `HopOff`, which calls back with the hoverboard's id. That ends there, because the test for
// the board below comes before `HopOff`.
bool Wayfinder::UseSkill(std::string_view skillId) {
    if (IsSelected(skillId)) {
        seat.Work(Key::X, "buttonWest", "Controls/Skill");
        return true;
    }
    // Off the board first; but the way to the board's own button is the switch, whether riding or not.
    if (skillId == hoverboard || !HopOff())
        seat.Work(Key::C, "buttonNorth", "Controls/Switch");
    return false;
}

bool Wayfinder::HopOff() {
    if (!IsRiding())
        return false;
    UseSkill(hoverboard);
    return true;
}

// Gives true only when the player was within reach before walking. A stride that arrives still
// gives false, so what follows it, such as a button press, waits for the next call.
bool Wayfinder::StrideTo(Vec2 place, float within) {
    constexpr float strideSeconds = 0.25f;
    if (Distance(PlayerPlace(), place) <= within)
        return true;
    std::ignore = walker.WalkTo(place, within, strideSeconds);
    return false;
}

// Between 3 and 9 nothing changes, so the player does not hop on and off around a single limit: at
// 6 a rider rides on and a walker keeps walking. It mounts only if the board is selected already,
// and spends no presses on switching to it.
void Wayfinder::RideIfFar(Vec2 goal) {
    constexpr float far = 9;
    constexpr float near = 3;
    const float distance = Distance(PlayerPlace(), goal);
    if (distance < near)
        HopOff();
    else if (distance > far && IsSelected(hoverboard) && !IsRiding())
        UseSkill(hoverboard);
}

void Wayfinder::Swing(Vec2 mat) {
    if (!StrideTo(mat, 0.4f))
        return;
    seat.Work(Key::Z, "buttonSouth", "Controls/Action");
    seat.game.Run(skillSeconds);
}

void Wayfinder::Work(const Lever& lever, Vec2 nearestPlace) {
    constexpr float magnetReach = 4;
    if (lever.requiresPressure)
        PushCrateOnto(PlaceOf(lever));
    else if (!lever.isGold)
        StepOn(lever);
    else if (Distance(PlayerPlace(), PlaceOf(lever)) < magnetReach || StrideTo(nearestPlace, 0.4f))
        FireGravityGun();
}

void Wayfinder::StepOn(const Lever& lever) {
    // A lever does not notice a player who is on it already.
    const Vec2 place = PlaceOf(lever);
    // Walks on past the lever towards its first gate, so that a lever still off is stepped on anew
    // next time. With the lever at (2, 0) and the gate at (6, 0) it heads for (3.5, 0). `Approach`
    // passes only levers with at least one gate, so `front` has something to give.
    if (StrideTo(place, 0.3f))
        std::ignore = walker.WalkTo(place + 1.5f * Normalized(PlaceOf(*lever.doorsToOpen.front()) - place), 0.3f, 1);
}

void Wayfinder::PushCrateOnto(Vec2 plate) {
    constexpr float runUp = 1.8f;
    // Not one that holds another plate down already.
    constexpr float onPlate = 0.8f;
    std::vector<Ref<PushableProp>> crates = FindComponents<PushableProp>();
    std::erase_if(crates, [](const Ref<PushableProp>& crate) {
        return std::ranges::any_of(FindComponents<Lever>(), [&crate](const Ref<Lever>& lever) {
            return lever->requiresPressure && lever->isActivated &&
                   Distance(PlaceOf(*lever), PlaceOf(*crate)) < onPlate;
        });
    });
    // Still lets a frame pass, so that a caller waiting in a loop gets on.
    if (crates.empty())
        return walker.Steer(Vec2(0));
    const auto distance = [plate](const Ref<PushableProp>& prop) { return Distance(PlaceOf(*prop), plate); };
    const Vec2 crate = PlaceOf(*std::ranges::min(crates, {}, distance));
    const Vec2 push = Normalized(plate - crate);
    // The player stands behind the crate, in line with the plate: for a crate at (3, 0) and a
    // plate at (5, 0) that is (1.2, 0). The run-up exceeds the 0.95 that the walker keeps from
    // props, so the spot can be walked to.
    if (!StrideTo(crate - runUp * push, 0.3f))
        return;
    // A negative product means that the player faces away from the push: a scale of -1 and a push
    // of 0.6 to the right give -0.6. A push straight up or down gives 0 and needs no turn.
    if (StartedGame::Player().Owner().LocalScale().x * push.x < 0) {
        walker.Steer(push);
        walker.Steer(push);
        walker.Steer(Vec2(0));
    }
    FireGravityGun();
}

void Wayfinder::FireGravityGun() {
    // Time runs on only after a real shot; a press that merely switched leaves the shot to a later
    // call.
    if (UseSkill("skill_gravitygun"))
        seat.game.Run(skillSeconds);
}

}
