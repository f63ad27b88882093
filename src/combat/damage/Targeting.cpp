/*
 * Runs a repeating scan while the component is active and keeps its pick in `target`. A scan
 * gathers colliders in a circle, turns them into candidate objects, and casts a ray towards each
 * to learn what stands in sight. The entities hit land in `_allTargets` by distance; a second sort
 * by group rank then puts the pick at the front.
 */
#include "combat/damage/Targeting.h"

#include "characters/entities/Entity.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"

#include <ranges>

namespace Brindlecove {

using namespace Engine;

namespace {

/// Spreads the scans of many characters over frames.
constexpr float longestExtraWait = 0.1f;

}

void Targeting::Describe(Fields& fields) {
    fields("groupTargetPriority", groupTargetPriority);
    fields("checkInterval", checkInterval);
    fields("checkRadius", checkRadius);
}

void Targeting::OnActivated() {
    scanning = StartRoutine(CheckTargets());
}

void Targeting::OnDeactivated() {
    scanning.Stop();
}

// A scan that finds the same entity again raises nothing. The field is written before the event,
// so a listener that reads `target` sees the new value.
void Targeting::SetTarget(const Ref<Entity>& newTarget) {
    if (newTarget == target)
        return;
    target = newTarget;
    onTargetChanged.Raise(newTarget);
}

Routine Targeting::CheckTargets() {
    for (;;) {
        co_await Seconds(checkInterval + Random::Range(0.f, longestExtraWait));
        SetTarget(Scan());
    }
}

Ref<Entity> Targeting::Scan() {
    ListEntitiesInSight(FindCandidates());
    const auto rank = [this](const Ref<Entity>& entity) { return IndexOf(groupTargetPriority, entity->entityGroup); };
    // A ray also meets entities that were never candidates, so the group is checked again here.
    std::erase_if(_allTargets, [&](const Ref<Entity>& entity) {
        return entity->destroyed || !entity->isTargetable || rank(entity) < 0;
    });
    // The list arrives sorted by distance, and a stable sort keeps that order within a group. With
    // the groups {A, B} and hits B at 1, A at 2 and A at 4, the result is A2, A4, B1, and the A at
    // 2 is picked.
    std::ranges::stable_sort(_allTargets, {}, rank);
    return _allTargets.empty() ? nullptr : _allTargets.front();
}

std::vector<Ref<SceneObject>> Targeting::FindCandidates() const {
    const std::vector<Ref<Collider2D>> colliders = Physics::OverlapCircle(Owner().Position2D(), checkRadius);
    if (colliders.empty())
        Log::Info("No colliders");

    std::vector<Ref<SceneObject>> candidates;
    for (const Ref<Collider2D>& collider : colliders) {
        const Ref<Entity> entity = collider->GetComponent<Entity>();
        if (entity && &entity->Owner() != &Owner() && Contains(groupTargetPriority, entity->entityGroup))
            candidates.emplace_back(entity->Owner());
    }
    return candidates;
}

void Targeting::ListEntitiesInSight(const std::vector<Ref<SceneObject>>& candidates) {
    // Something that floats right over the character is in sight as well.
    constexpr RayFilter everything{.hitsFromInside = true};
    const Vec2 origin = Owner().Position2D();

    std::vector<RayHit> seen;
    for (const Ref<SceneObject>& candidate : candidates | std::views::reverse) {
        for (RayHit& hit : Physics::RaycastAll(origin, candidate->Position2D() - origin, checkRadius, everything)) {
            const SceneObject& object = hit.collider->Owner();
            // A blocker ends this ray, so what lies behind it stays unseen. A candidate that
            // carries the tag itself does not block its own ray.
            if (candidate != &object && object.Tag() == sightBlockerTag)
                break;
            if (&object != &Owner())
                seen.push_back(std::move(hit));
        }
    }
    std::ranges::stable_sort(seen, {}, &RayHit::distance);

    _allTargets.clear();
    for (const RayHit& hit : seen) {
        if (const Ref<Entity> entity = hit.collider->GetComponent<Entity>())
            _allTargets.push_back(entity);
    }
}

}
