#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/CursorTarget.h"
#include "minigames/lighttrapping/LTrappingAnimalController.h"
#include "minigames/lighttrapping/LTrappingLightPlaces.h"
#include "minigames/lighttrapping/LTrappingLightSpot.h"
#include "minigames/lighttrapping/LTrappingManager.h"
#include "minigames/lighttrapping/maze/LTrappingMazeGenerator.h"
#include "minigames/lighttrapping/maze/LTrappingMazeRoom.h"
#include "support/players/minigames/MinigamePlayer.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

/// Herds one animal after the other, from door to door, with a light close behind it. With the keys or a gamepad, the
/// light goes to the place whose mark points on toward the sea, and where none does, to the place beside the animal
/// that lies most nearly behind it.
class LightTrappingPlayer : public MinigamePlayer {
public:
    using MinigamePlayer::MinigamePlayer;

    void MakeMove() override {
        const LTrappingManager& manager = *LTrappingManager::Instance();
        std::vector<Ref<LTrappingAnimalController>> unsaved = FindComponents<LTrappingAnimalController>();
        std::erase_if(unsaved, [](const auto& candidate) { return candidate->saved; });
        // One that only goes to and fro may have another in its way, which is moved on first.
        const Ref<LTrappingAnimalController> animal =
            unsaved.empty() ? nullptr
                            : unsaved[static_cast<std::size_t>(triesInVain / goldTriesInVain) % unsaved.size()];
        if (!animal || animal->timeToMove >= 0 || !manager.HasLightLeft())
            return;

        constexpr float runPerUnitBehind = 4;
        constexpr float nearest = 0.5f;
        constexpr float furthest = 1.5f;
        const Vec2 position = animal->Owner().Position2D();
        const Vec2 run = NextRun(position, *manager.mazeGenerator);
        if (seat.keysAlone || seat.device == Device::Gamepad)
            return LightFromThePlaceBehind(*animal, run);
        const float behind = std::clamp(glm::length(run) / runPerUnitBehind, nearest, furthest);
        PlaceLight(SpotInSight(*animal, -Normalized(run), behind));
    }

private:
    /// The place most nearly behind the animal; when the light there did not move it on, the next best, and so on.
    void LightFromThePlaceBehind(const LTrappingAnimalController& animal, Vec2 run) {
        constexpr float noHeadway = 0.3f;
        std::vector<Ref<CursorTarget>> places = animal.Owner().GetComponentsInChildren<CursorTarget>();
        std::erase_if(places, [](const Ref<CursorTarget>& place) { return !place->IsActiveAndEnabled(); });
        if (places.empty())
            return;
        const Vec2 position = animal.Owner().Position2D();
        // Back where it was, or where it was the time before: it went nowhere, or to and fro.
        const bool inVain =
            std::ranges::any_of(lastLit, [&](Vec2 before) { return Distance(position, before) < noHeadway; });
        triesInVain = inVain ? triesInVain + 1 : 0;
        lastLit = {position, lastLit[0]};
        // The gold place is followed until it only sends the animal to and fro, when a person would give up on it and
        // move the others first.
        const LTrappingLightPlaces& marks = *animal.GetComponent<LTrappingLightPlaces>();
        if (const auto onward = FirstWhere(places, [&](const auto& place) { return marks.LeadsOnward(*place); });
            onward && triesInVain < goldTriesInVain) {
            return cursor.Click(Camera::Main()->WorldToScreenPoint(onward->Owner().Position2D()));
        }
        std::ranges::sort(places, std::greater{}, [&](const Ref<CursorTarget>& place) {
            return glm::dot(Normalized(position - place->Owner().Position2D()), Normalized(run));
        });
        const Ref<CursorTarget>& chosen = places[static_cast<std::size_t>(triesInVain) % places.size()];
        cursor.Click(Camera::Main()->WorldToScreenPoint(chosen->Owner().Position2D()));
    }

    /// Where the animal stood when it was last lit, and the time before.
    std::array<Vec2, 2> lastLit{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::max())};
    int triesInVain = 0;
    static constexpr int goldTriesInVain = 3;

    /// A light startles only an animal that it sees, and a light in the rock sees nothing. One that sits by a wall is
    /// lit from nearer, or from aside, and one that is stuck in a corner from on top of itself, which nudges it out.
    static Vec2 SpotInSight(const LTrappingAnimalController& animal, Vec2 away, float behind) {
        constexpr float nearest = 0.3f;
        constexpr float step = 0.2f;
        constexpr float onTop = 0.1f;
        const Vec2 position = animal.Owner().Position2D();
        for (const float turn : {0.f, 30.f, -30.f, 60.f, -60.f}) {
            for (float distance = behind; distance >= nearest; distance -= step) {
                const Vec2 spot = position + Rotated(away, turn) * distance;
                if (SeesFromAround(spot, animal))
                    return spot;
            }
        }
        return position + away * onTop;
    }

    /// A cursor that is moved by a stick lands only near the point that it aims at, which must not be in the rock.
    static bool SeesFromAround(Vec2 spot, const LTrappingAnimalController& animal) {
        constexpr float landing = 0.1f;
        return std::ranges::all_of(
            std::array{Vec2(0), Vec2(landing, 0), Vec2(-landing, 0), Vec2(0, landing), Vec2(0, -landing)},
            [&](Vec2 shift) {
                const std::optional<RayHit> hit = LTrappingLightSpot::SightLine(
                    spot + shift, animal.colliderPosition->Position2D(), LayerMask::Of({"Characters", "Obstacles"}));
                return hit && hit->collider->GetComponent<LTrappingAnimalController>().Get() == &animal;
            });
    }

    /// Through the next door when the animal faces it squarely enough, and otherwise to the middle of its room.
    static Vec2 NextRun(Vec2 position, const LTrappingMazeGenerator& maze) {
        constexpr float squareEnough = 0.7f;
        constexpr float doorHalfWidth = 0.6f;
        const auto room = std::ranges::min(maze.mazeRooms, {}, [position](const auto& candidate) {
            return Distance(candidate->Owner().Position2D(), position);
        });
        const Vec2 middle = room->Owner().Position2D();
        const Vec2 next =
            room->isExit ? middle - Vec2(0, maze.distanceBetweenRooms.y) : room->connectedTo->Owner().Position2D();
        const Vec2 onward = Normalized(next - middle);
        if (std::abs(glm::dot(position - middle, Vec2(-onward.y, onward.x))) < doorHalfWidth)
            return next - position;
        const Vec2 toDoor = Normalized((middle + next) / 2.f - position);
        return glm::dot(toDoor, onward) > squareEnough ? toDoor * Distance(position, next) : middle - position;
    }

    /// A point that is out of view gets a light at the screen's edge instead, which brings the camera nearer.
    void PlaceLight(Vec2 point) {
        constexpr float margin = 0.02f;
        const auto onScreen = [point] {
            return glm::clamp(Camera::Main()->WorldToScreenPoint(point), Screen::Size() * margin,
                              Screen::Size() * (1 - margin));
        };
        // The camera may drift while the cursor is on its way.
        cursor.MoveTo(onScreen());
        cursor.Click(onScreen());
    }
};

}

std::unique_ptr<MinigamePlayer> PlayLightTrapping(const Seat& seat) {
    return std::make_unique<LightTrappingPlayer>(seat);
}

}
