#include "minigames/lighttrapping/LTrappingLightPlaces.h"

#include "engine/Engine.h"
#include "engine/content/Template.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/controls/CursorTarget.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "minigames/framework/MinigameDirector.h"
#include "minigames/lighttrapping/LTrappingAnimalController.h"
#include "minigames/lighttrapping/LTrappingCreateLight.h"
#include "minigames/lighttrapping/LTrappingLightSpot.h"
#include "minigames/lighttrapping/LTrappingManager.h"
#include "minigames/lighttrapping/maze/LTrappingMazeRoom.h"

namespace Brindlecove {

using namespace Engine;

namespace {

/// Room to spare beside the body on a run, so that a run that is clear does not catch on a corner of the rock.
constexpr float clearance = 0.12f;
/// The nearest that a light is offered to an animal: on the edge of its body, where a light meets it at once.
constexpr float onItsEdge = 0.15f;
/// A light lands a pixel or so from where it is aimed, which must not be in the rock either.
constexpr float landing = 0.08f;
constexpr std::array besideASpot{Vec2(landing, 0), Vec2(-landing, 0), Vec2(0, landing), Vec2(0, -landing)};
/// Apart in which the distances from a light to the animal are tried.
constexpr float distanceStep = 0.05f;
/// Within this of the distance at which the fright grows, a light a pixel off would send the animal much further.
constexpr float frightMargin = 0.1f;
/// How far a run through a doorway may end from the next room's middle, or a run to the doorway's line from its place.
constexpr float throughTolerance = 1;
constexpr float lineUpTolerance = 0.45f;
/// Counted against a light that would also startle another animal, in units of a run that ends that far off.
constexpr float startlePenalty = 1;
/// Lights are offered near this distance from the animal where they can be: clear of its body, and near enough to be
/// seen to belong to it. Each unit away from it counts as a run that ends a little further off.
constexpr float comfortable = 1.2f;
constexpr float awayFromComfortable = 0.15f;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    const float share = lengthSquared > 0 ? std::clamp(glm::dot(point - from, along) / lengthSquared, 0.f, 1.f) : 0;
    return Distance(point, from + along * share);
}

}

void LTrappingLightPlaces::Describe(Fields& fields) {
    fields("nearest", nearest);
    fields("onwardMark", onwardMark);
}

void LTrappingLightPlaces::OnBegin() {
    self = GetComponent<LTrappingAnimalController>();
    body = GetComponent<CircleCollider2D>();
    for (Ref<CursorTarget>& target : Owner().GetComponentsInChildren<CursorTarget>(Inactive::Include)) {
        const Vec2 farthest = target->Owner().LocalPosition();
        Ref<SpriteRenderer> mark = target->GetComponent<SpriteRenderer>();
        if (mark && !plainMark)
            plainMark = mark->sprite;
        places.push_back({std::move(target), std::move(mark), farthest, farthest});
    }
    if (const Ref<LTrappingCreateLight> maker = FindComponent<LTrappingCreateLight>(); maker && maker->lightSpot) {
        const LTrappingLightSpot& spot = *maker->lightSpot->GetComponent<LTrappingLightSpot>();
        sight = spot.layerCollider;
        reach = spot.finalOuter;
    }
}

bool LTrappingLightPlaces::LeadsOnward(const CursorTarget& place) const {
    return std::ranges::any_of(places, [&](const Place& each) {
        return each.target.Get() == &place && each.onward && each.target->Enabled();
    });
}

void LTrappingLightPlaces::OnFrame() {
    const LTrappingAnimalController& animal = *self;
    const bool waits = !animal.saved && animal.timeToMove < 0;
    // Another animal that runs off or comes to rest may have stood in the way of a light, or come to stand in it. Only
    // one near enough to be lit by a light offered here, or to stand between it and this one, can.
    const Vec2 at = Owner().Position2D();
    const float near = 2 * (reach + body->Radius());
    const int othersWaiting =
        static_cast<int>(std::ranges::count_if(Others(), [&](const Ref<LTrappingAnimalController>& other) {
            return !other->saved && other->timeToMove < 0 && Distance(other->Owner().Position2D(), at) < near;
        }));
    if (waits && (!std::exchange(wasWaiting, true) || othersWaiting != othersThatWaited))
        Settle(animal);
    othersThatWaited = othersWaiting;
    Follow();
    if (!waits) {
        wasWaiting = false;
        for (const Place& place : places)
            place.target->SetEnabled(false);
    }
    ShowMarks();
}

const std::vector<Ref<LTrappingAnimalController>>& LTrappingLightPlaces::Others() {
    // The maze sets all its animals down at once, and they stay until the scene is left.
    const std::vector<Ref<SceneObject>>& animals = LTrappingManager::Instance()->animalsInMiniGame;
    if (others.size() + 1 != animals.size()) {
        others.clear();
        for (const Ref<SceneObject>& object : animals)
            if (Ref<LTrappingAnimalController> other = object->GetComponent<LTrappingAnimalController>(); other != self)
                others.push_back(std::move(other));
    }
    return others;
}

void LTrappingLightPlaces::ShowMarks() {
    const bool offers = std::ranges::any_of(places, [](const Place& place) { return place.target->Enabled(); });
    // Nothing to show, and nothing shown: the device need not be asked.
    if (!offers && !std::exchange(showsMarks, false))
        return;
    const Services::PlayerControlsInputService& input = *MinigameDirectorBase::InputService();
    const bool jumps = input.IsKeysOrGamepadInUse();
    showsMarks = offers && jumps;
    for (const Place& place : places) {
        if (!place.mark)
            continue;
        place.mark->SetEnabled(jumps && place.target->Enabled());
        const Ref<Sprite>& sprite = place.onward && onwardMark ? onwardMark : plainMark;
        if (sprite && place.mark->sprite != sprite)
            place.mark->sprite = sprite;
    }
}

void LTrappingLightPlaces::Settle(const LTrappingAnimalController& animal) {
    for (Place& place : places) {
        place.onward = false;
        place.target->SetEnabled(false);
    }
    if (!AimThroughDoorways(animal))
        Surround(animal);
}

bool LTrappingLightPlaces::AimThroughDoorways(const LTrappingAnimalController& animal) {
    const LTrappingManager& manager = *LTrappingManager::Instance();
    const Vec2 at = Owner().Position2D();
    const auto home = std::ranges::min_element(
        manager.rooms, {}, [at](const Ref<SceneObject>& room) { return Distance(room->Position2D(), at); });
    if (home == manager.rooms.end())
        return false;
    const LTrappingMazeRoom& room = *(*home)->GetComponent<LTrappingMazeRoom>();
    const Vec2 middle = room.Owner().Position2D();

    // Where each doorway leads: the middle of the next room, or for the way out the exit.
    struct Doorway {
        Vec2 beyond;
        bool onward;
    };
    std::vector<Doorway> doorways;
    if (room.isExit && room.exitTrigger)
        doorways.push_back({room.exitTrigger->Position2D(), true});
    else if (room.connectedTo)
        doorways.push_back({room.connectedTo->Owner().Position2D(), true});
    for (const Ref<SceneObject>& object : manager.rooms)
        if (const Ref<LTrappingMazeRoom> other = object->GetComponent<LTrappingMazeRoom>();
            other->connectedTo.Get() == &room)
            doorways.push_back({object->Position2D(), false});

    std::size_t used = 0;
    for (const Doorway& doorway : doorways) {
        if (used == places.size())
            break;
        std::optional<Light> light = SpotSending(animal, at, doorway.beyond, throughTolerance);
        if (!light && doorway.onward) {
            // Across the room first, to where the doorway lies straight ahead and a light can then send it through.
            constexpr std::array alongTheLine{0.f, -0.5f, 0.5f, -1.f, 1.f, -1.5f, 1.5f};
            const Vec2 line = Normalized(doorway.beyond - middle);
            for (const float along : alongTheLine) {
                const Vec2 stop = middle + line * along;
                if (!SpotSending(animal, stop, doorway.beyond, throughTolerance))
                    continue;
                if (const std::optional<Light> across = SpotSending(animal, at, stop, lineUpTolerance);
                    across && (!light || across->cost < light->cost))
                    light = across;
            }
        }
        const std::optional<Vec2> spot = light ? std::optional(light->spot) : std::nullopt;
        if (!spot)
            continue;
        Place& place = places[used++];
        place.offset = *spot - at;
        place.onward = doorway.onward;
        place.target->SetEnabled(true);
    }
    if (std::ranges::any_of(places, &Place::onward))
        return true;
    for (Place& place : places)
        place.target->SetEnabled(false);
    return false;
}

std::optional<LTrappingLightPlaces::Light>
LTrappingLightPlaces::SpotSending(const LTrappingAnimalController& animal, Vec2 from, Vec2 to, float tolerance) const {
    const Vec2 at = Owner().Position2D();
    // From where it stands the light must see it; from a stop on its way, the rock must leave room for a light.
    const bool standsThere = Distance(from, at) < distanceStep;
    const float run = Distance(from, to);
    const float body = animal.GetComponent<CircleCollider2D>()->Radius();
    if (run <= nearest || !IsClear(from, to, body))
        return std::nullopt;
    const Vec2 away = (to - from) / run;
    const Camera& camera = *Camera::Main();
    const float lightHeight = camera.ScreenToWorldPoint(Vec3(0, 0, camera.nearClipPlane)).z;

    const auto missWhenSeen = [&](Vec2 spot, float seen) {
        const Vec2 impulse =
            LTrappingAnimalController::FlightImpulse(Vec3(from, Owner().Position().z), Vec3(spot, lightHeight), seen);
        return std::abs(animal.FlightLength(impulse) - run);
    };
    // Where the light is seen from matters to the run only by whether it frightens the animal more. So what a light at
    // each distance could cost at the least is known before any look along the sight lines, which can only add to it
    // or rule the light out; the lights are looked at from the least, until none left could cost less.
    struct Candidate {
        float distance;
        float leastCost;
    };
    std::vector<Candidate> candidates;
    // A light on the edge of its body, which meets it at once, nudges out an animal that is wedged against the rock.
    for (float distance = standsThere ? onItsEdge : nearest; distance < reach + body; distance += distanceStep) {
        const Vec2 spot = from - away * distance;
        float least = tolerance;
        if (standsThere) {
            for (const float seen : {LTrappingAnimalController::panicWithin, 0.f})
                least = std::min(least, missWhenSeen(spot, seen));
        } else if (const float seen = distance - body;
                   seen < reach && std::abs(seen - LTrappingAnimalController::panicWithin) >= frightMargin) {
            least = missWhenSeen(spot, seen);
        }
        if (least < tolerance)
            candidates.push_back({distance, least + awayFromComfortable * std::abs(distance - comfortable)});
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::leastCost);

    std::optional<Light> best;
    float bestDistance = 0;
    for (const Candidate& candidate : candidates) {
        if (best && candidate.leastCost > best->cost)
            break;
        const float distance = candidate.distance;
        const Vec2 spot = from - away * distance;
        float seen = distance - body;
        if (standsThere) {
            const std::optional<RayHit> hit =
                LTrappingLightSpot::SightLine(spot, animal.colliderPosition->Position2D(), sight);
            if (!hit || hit->collider->GetComponent<LTrappingAnimalController>().Get() != &animal ||
                !std::ranges::all_of(besideASpot, [&](Vec2 shift) { return Sees(spot + shift, animal); }))
                continue;
            seen = hit->distance;
            if (seen >= reach || std::abs(seen - LTrappingAnimalController::panicWithin) < frightMargin)
                continue;
        } else if (!IsClear(spot, from, landing) || InTheRock(spot) ||
                   std::ranges::any_of(besideASpot, [&](Vec2 shift) { return InTheRock(spot + shift); }) ||
                   HiddenByAnother(spot, from, animal)) {
            continue;
        }
        const float miss = missWhenSeen(spot, seen);
        if (miss >= tolerance)
            continue;
        const float cost = miss + (standsThere && StartlesAnother(spot) ? startlePenalty : 0) +
                           awayFromComfortable * std::abs(distance - comfortable);
        // Of lights that cost the same, the nearest.
        if (!best || cost < best->cost || (cost == best->cost && distance < bestDistance)) {
            best = Light{spot, cost};
            bestDistance = distance;
        }
    }
    return best;
}

void LTrappingLightPlaces::Surround(const LTrappingAnimalController& animal) {
    constexpr float step = 0.2f;
    const Vec2 centre = Owner().Position2D();
    for (Place& place : places) {
        const float farthest = glm::length(place.farthest);
        bool sees = false;
        // Counted in whole steps, so that the nearest place is tried however the sum rounds.
        const int steps = static_cast<int>(std::floor((farthest - nearest) / step + 0.001f));
        for (int closer = 0; closer <= steps && !sees; ++closer) {
            place.offset = place.farthest * ((farthest - step * static_cast<float>(closer)) / farthest);
            sees = Sees(centre + place.offset, animal);
        }
        place.target->SetEnabled(sees);
    }
}

void LTrappingLightPlaces::Follow() {
    const Vec3 centre = Owner().Position();
    for (const Place& place : places) {
        // A place not offered is neither shown nor jumped to, and is set where it belongs when it is offered.
        if (!place.target->Enabled())
            continue;
        SceneObject& object = place.target->Owner();
        object.SetPosition(centre + Vec3(place.offset, 0));
        // The onward mark points the way that the animal will run, whichever way the animal faces.
        const float run = glm::degrees(std::atan2(-place.offset.y, -place.offset.x));
        object.SetRotation(FromEuler(Vec3(0, 0, place.onward ? run : 0)));
    }
}

bool LTrappingLightPlaces::Sees(Vec2 from, const LTrappingAnimalController& animal) const {
    const std::optional<RayHit> hit = LTrappingLightSpot::SightLine(from, animal.colliderPosition->Position2D(), sight);
    return hit && hit->collider->GetComponent<LTrappingAnimalController>().Get() == &animal;
}

bool LTrappingLightPlaces::HiddenByAnother(Vec2 spot, Vec2 stop, const LTrappingAnimalController& animal) const {
    // Where a light looks at it once it stands there. The others wait where they are, round as their bodies.
    const Vec2 seen = stop + animal.colliderPosition->Position2D() - Owner().Position2D();
    return std::ranges::any_of(others, [&](const Ref<LTrappingAnimalController>& other) {
        if (other->saved)
            return false;
        const Vec2 scale = glm::abs(Vec2(other->Owner().WorldScale()));
        const float radius = other->GetComponent<CircleCollider2D>()->Radius() * std::max(scale.x, scale.y);
        const Vec2 centre = other->colliderPosition->Position2D();
        return DistanceToSegment(centre, spot, seen) < radius || std::ranges::any_of(besideASpot, [&](Vec2 shift) {
                   return DistanceToSegment(centre, spot + shift, seen) < radius;
               });
    });
}

bool LTrappingLightPlaces::StartlesAnother(Vec2 from) const {
    return std::ranges::any_of(others, [&](const Ref<LTrappingAnimalController>& other) {
        if (other->saved)
            return false;
        const std::optional<RayHit> hit =
            LTrappingLightSpot::SightLine(from, other->colliderPosition->Position2D(), sight);
        return hit && hit->distance < reach && hit->collider->GetComponent<LTrappingAnimalController>() == other;
    });
}

LayerMask LTrappingLightPlaces::Rock() const {
    // What hides an animal from a light, but the animals.
    return {sight.bits & ~(1u << Owner().Layer())};
}

bool LTrappingLightPlaces::InTheRock(Vec2 point) const {
    constexpr Vec2 aHair{0.001f, 0};
    return Physics::Linecast(point, point + aHair, {.layers = Rock(), .hitsAreas = false, .hitsFromInside = true})
        .has_value();
}

bool LTrappingLightPlaces::IsClear(Vec2 from, Vec2 to, float radius) const {
    // The rock alone: an animal in the way is startled, or pushed aside.
    const RayFilter rock{.layers = Rock(), .hitsAreas = false};
    const Vec2 aside = Rotated(Normalized(to - from), 90) * (radius + clearance);
    return std::ranges::none_of(std::array{-aside, Vec2(0), aside}, [&](Vec2 shift) {
        return Physics::Linecast(from + shift, to + shift, rock).has_value();
    });
}

}
