#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "combat/damage/DamageTrigger.h"
#include "combat/damage/Projectile.h"
#include "combat/damage/Targeting.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestGraph.h"
#include "quests/nodes/objectives/CombatObjectives.h"
#include "support/StartedGame.h"

#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include <map>
#include <set>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// The labels of the markers that the shipped quests' fights centre their camera on.
std::set<std::string> FightCameraLabels() {
    std::set<std::string> labels;
    for (const Ref<QuestGraph>& quest : Content::LoadAll<QuestGraph>("Assets/Quests")) {
        for (const Ref<Engine::Node>& node : quest->Nodes()) {
            if (const Ref<CombatObjective> fight = node.As<CombatObjective>())
                labels.insert(fight->cameraPositionMarkerId);
        }
    }
    return labels;
}

bool IsCharacterLayer(int layer) {
    return layer == LayerNamed("Player") || layer == LayerNamed("Characters") || layer == LayerNamed("Enemies");
}

/// Where the player can stand, in the cells of a fine grid over a rectangle of the region, and whether a bolt from the
/// hand, facing left or right at what can be seen, dies where it leaves it.
class Arena {
public:
    static constexpr float cell = 0.125f;

    Arena(Character& player, SceneObject& bolt, const Rect& area)
        : player(player), body(*player.Owner().GetComponent<CircleCollider2D>()), bolt(bolt),
          boltBox(*bolt.GetComponent<BoxCollider2D>()), boltCore(*bolt.GetComponentInChildren<CircleCollider2D>()),
          area(area), columns(static_cast<int>(area.Width() / cell)), rows(static_cast<int>(area.Height() / cell)),
          standable(static_cast<std::size_t>(columns * rows), false), reached(standable.size(), false) {
        const Vec3 position = player.Owner().Position();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                standable[Index(column, row)] = IsFree(PointOf(column, row));
        }
        player.Owner().SetPosition(position);
    }

    /// Marks every cell that the player can walk to from the point.
    void ReachFrom(Vec2 start) {
        std::vector<std::pair<int, int>> open;
        const auto visit = [&](int column, int row) {
            if (column < 0 || row < 0 || column >= columns || row >= rows || !standable[Index(column, row)] ||
                reached[Index(column, row)])
                return;
            reached[Index(column, row)] = true;
            open.emplace_back(column, row);
        };
        visit(ColumnOf(start.x), RowOf(start.y));
        while (!open.empty()) {
            const auto [column, row] = open.back();
            open.pop_back();
            visit(column + 1, row);
            visit(column - 1, row);
            visit(column, row + 1);
            visit(column, row - 1);
        }
    }

    bool AnyReached() const { return std::ranges::find(reached, true) != reached.end(); }

    struct Trap {
        Vec2 spot;
        std::string blocker;
    };

    /// Every reached spot where a bolt shot at anything in sight ends as it leaves the hand, whichever way the player
    /// turns to shoot: there, turning to aim gains nothing.
    std::vector<Trap> Traps() {
        std::vector<Trap> traps;
        const Vec3 position = player.Owner().Position();
        const Vec2 scale = player.Owner().LocalScale();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (!reached[Index(column, row)])
                    continue;
                const Vec2 spot = PointOf(column, row);
                std::set<std::string> enders;
                bool isShut = true;
                bool seesAny = false;
                for (const bool facesRight : {false, true}) {
                    if (!isShut || !SeesAnywhere(spot, facesRight))
                        continue;
                    seesAny = true;
                    player.Owner().SetPosition(Vec3(spot, position.z));
                    player.Owner().SetLocalScale(Vec2(std::abs(scale.x) * (facesRight ? 1.f : -1.f), scale.y));
                    const std::string ender = BoltEndsAt(player.actionOrigin->Position());
                    isShut = !ender.empty();
                    enders.insert(ender);
                }
                if (seesAny && isShut)
                    traps.push_back({spot, fmt::format("{}", fmt::join(enders, " and "))});
            }
        }
        player.Owner().SetPosition(position);
        player.Owner().SetLocalScale(scale);
        return traps;
    }

private:
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    }
    Vec2 PointOf(int column, int row) const {
        return area.min + cell * Vec2(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
    }
    int ColumnOf(float x) const { return static_cast<int>((x - area.min.x) / cell); }
    int RowOf(float y) const { return static_cast<int>((y - area.min.y) / cell); }
    bool IsReached(Vec2 point) const {
        const int column = ColumnOf(point.x);
        const int row = RowOf(point.y);
        return point.x >= area.min.x && point.y >= area.min.y && column < columns && row < rows &&
               reached[Index(column, row)];
    }

    /// Whether the player's body fits there, clear of every solid but the characters.
    bool IsFree(Vec2 spot) {
        player.Owner().SetPosition(Vec3(spot, player.Owner().Position().z));
        return std::ranges::none_of(Physics::OverlapCollider(body), [](const Ref<Collider2D>& other) {
            return !other->IsTrigger() && !IsCharacterLayer(other->Owner().Layer());
        });
    }

    /// Whether a foe could stand in sight of the player on that side, beyond the hand, within the player's reach of
    /// sight: the target finder looks from the player's own position and is stopped by what hides.
    bool SeesAnywhere(Vec2 spot, bool towardsRight) const {
        constexpr float handReach = 1;
        constexpr float step = 0.5f;
        const float sight = player.targeting->checkRadius;
        for (float angle = -80; angle <= 80; angle += 10) {
            const Vec2 direction = DirectionOf(towardsRight ? angle : 180 - angle);
            float clear = sight;
            for (const RayHit& hit : Physics::RaycastAll(spot, direction, sight)) {
                if (hit.collider->Owner().Tag() == Targeting::sightBlockerTag) {
                    clear = hit.distance;
                    break;
                }
            }
            for (float along = handReach; along < clear; along += step) {
                if (IsReached(spot + along * direction))
                    return true;
            }
        }
        return false;
    }

    /// What ends a bolt made at the hand before it has moved, by the projectile's own two rules: its hit box meets
    /// something that hides, or its core touches an obstacle.
    std::string BoltEndsAt(Vec3 hand) {
        bolt.SetPosition(hand);
        for (const Ref<Collider2D>& other : Physics::OverlapCollider(boltBox)) {
            if (other->Owner().Tag() == Targeting::sightBlockerTag)
                return other->Owner().Name();
        }
        for (const Ref<Collider2D>& other : Physics::OverlapCollider(boltCore)) {
            if (!other->IsTrigger() && other->Owner().Layer() == LayerNamed("Obstacles"))
                return other->Owner().Name();
        }
        return {};
    }

    Character& player;
    const CircleCollider2D& body;
    SceneObject& bolt;
    const BoxCollider2D& boltBox;
    const CircleCollider2D& boltCore;
    Rect area;
    int columns;
    int rows;
    std::vector<bool> standable;
    std::vector<bool> reached;
};

// Wherever the player can walk in the Dredger's hall, there is a way to turn in which a bolt fired at a foe in sight
// leaves the hand in the open. In the narrow gaps between the boilers and the lens engine, and tight under them, the
// machines reach over the hand whichever way the player turns, and every shot puffs out at the muzzle. The boss fight
// holds the player within its camera's frame only while they are in it, and a punch can knock them out of it, so the
// whole hall counts that the player can walk to from where a lost fight revives them.
TEST(FightArenas, NoSpotInTheBossHallEndsEveryBoltAtTheHand) {
    StartedGame game({"Hall"});
    SceneManager& scenes = *SceneManager::Instance();
    const std::set<std::string> labels = FightCameraLabels();
    const AStarGrid& grid = *scenes.worldGrid;
    const Vec2 corner = Vec2(grid.WorldPointFromNode(0, 0));
    const Vec2 farCorner = Vec2(grid.WorldPointFromNode(grid.GridX() - 1, grid.GridY() - 1));
    const Ref<SceneObject> bolt = game.Spawn("Templates/Attacks/Bolt");
    bolt->GetComponent<Projectile>()->SetEnabled(false);
    bolt->GetComponent<DamageTrigger>()->SetEnabled(false);
    Arena arena(StartedGame::Player(), *bolt, {glm::min(corner, farCorner), glm::max(corner, farCorner)});
    int fights = 0;
    for (const std::string& label : labels) {
        if (scenes.GetPositionMarkerByLabel(label)) {
            arena.ReachFrom(scenes.GetMarkerPositionByLabel(label));
            ++fights;
        }
    }
    ASSERT_GT(fights, 0) << "the boss fight's marker is not in the hall";
    ASSERT_TRUE(arena.AnyReached()) << "the player cannot stand where a lost fight revives them";
    std::map<std::string, std::vector<Arena::Trap>> byBlocker;
    for (const Arena::Trap& trap : arena.Traps())
        byBlocker[trap.blocker].push_back(trap);
    for (const auto& [blocker, traps] : byBlocker) {
        Rect around{traps.front().spot, traps.front().spot};
        for (const Arena::Trap& trap : traps)
            around = {glm::min(around.min, trap.spot), glm::max(around.max, trap.spot)};
        ADD_FAILURE() << blocker << " end every bolt at the hand on " << traps.size() << " spots, between ("
                      << around.min.x << ", " << around.min.y << ") and (" << around.max.x << ", " << around.max.y
                      << ")";
    }
}

}
}
