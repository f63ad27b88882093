/*
 * Answers where things are in the running world scene, from its markers, its exits and the current
 * region's transitions. World setup fills both lists, and the searches skip empty references in
 * them. A miss comes back as an empty reference, false or the origin, so a caller who must tell a
 * miss from a marker at the origin needs the marker itself or a TryGet method.
 */
#include "foundation/scenes/SceneManager.h"

#include "characters/EntityManager.h"
#include "engine/Engine.h"
#include "foundation/scenes/PositionMarker.h"
#include "foundation/scenes/TransitionTriggerArea.h"

namespace Brindlecove {

using namespace Engine;

Ref<PositionMarker> SceneManager::GetPositionMarkerByLabel(std::string_view label) const {
    return FirstWhere(positionMarkersInScene,
                      [label](const auto& marker) { return marker && marker->HasLabel(label); });
}

Vec3 SceneManager::GetMarkerPositionByLabel(std::string_view label) const {
    const Ref<PositionMarker> marker = GetPositionMarkerByLabel(label);
    return marker ? marker->Owner().Position() : Vec3(0.f);
}

bool SceneManager::TryGetPositionByLabel(std::string_view label, Vec2& position) const {
    // Written even on a miss, which leaves the origin there and not the caller's old value.
    position = GetMarkerPositionByLabel(label);
    return static_cast<bool>(GetPositionMarkerByLabel(label));
}

Ref<PositionMarker> SceneManager::GetRandomPositionMarker(std::string_view label) const {
    // A copy, since the scene's own list must keep the markers that are struck out here.
    std::vector<Ref<PositionMarker>> markers = positionMarkersInScene;
    std::erase_if(markers,
                  [label](const auto& marker) { return !marker || !(label.empty() || marker->HasLabel(label)); });
    return markers.empty() ? nullptr : Random::Pick(markers);
}

Ref<PositionMarker> SceneManager::GetPositionMarkerClosestToPosition(Vec2 position) const {
    const auto distanceTo = [position](const auto& marker) { return Distance(position, marker->Owner().Position2D()); };
    Ref<PositionMarker> closest;
    for (const Ref<PositionMarker>& marker : positionMarkersInScene) {
        // At equal distances the earlier marker stays.
        if (marker && (!closest || distanceTo(marker) < distanceTo(closest)))
            closest = marker;
    }
    return closest;
}

Ref<PositionMarker> SceneManager::GetRealisticPositionMarkerTowardsRegion(const Ref<RegionDef>& from,
                                                                          const Ref<RegionDef>& to) {
    regionProcessor.regions = from->level->regions;
    // The next step and not the goal: on the way from A over B to C this is B, and the marker
    // found is that of the exit to B.
    const Ref<RegionDef> hop = regionProcessor.GetNextRegionBetween(from, to);
    for (const RegionTransitionDef& transition : currentRegion->transitions) {
        if (hop && transition.targetRegion == hop)
            return GetPositionMarkerByLabel(transition.transitionPointName);
    }
    return {};
}

bool SceneManager::TryGetPositionInScene(Vec2& result, std::string_view label,
                                         const Ref<CharacterDef>& character) const {
    result = {};
    // The marker comes first. The character is asked for when the label is empty or no marker has
    // it.
    return (!label.empty() && TryGetPositionByLabel(label, result)) ||
           (character && EntityManager::Instance()->TryGetCharacterLocation(character, result));
}

Vec3 SceneManager::GetTransitionTriggerPositionByTargetRegion(const Ref<RegionDef>& region) const {
    for (const Ref<TransitionTriggerArea>& exit : transitionTriggers) {
        // The test of the region keeps an empty one from matching an exit that has no target.
        if (region && exit && exit->transitionDef.targetRegion == region)
            return exit->Owner().Position();
    }
    return Vec3(0.f);
}

}
