#include "foundation/definitions/LevelDef.h"

#include "engine/Engine.h"
#include "engine/content/Scenes.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"
#include "foundation/scenes/PositionMarker.h"

namespace Brindlecove {

using namespace Engine;

void RegionTransitionDef::Describe(Fields& fields) {
    fields("id", id);
    fields("targetRegion", targetRegion);
    fields("transitionPointName", transitionPointName);
    fields("targetSpawnPointName", targetSpawnPointName);
    fields("worldStateRequired", worldStateRequired, "state");
    fields("blockedByWorldState", blockedByWorldState);
}

void RegionDef::Describe(Fields& fields) {
    fields("id", id);
    fields("localizedKey", localizedKey);
    fields("displayName", displayName);
    fields("defaultMusic", defaultMusic, "sound");
    fields("defaultCombatMusic", defaultCombatMusic, "sound");
    fields("scene", scene);
    fields("transitions", transitions);
    fields("showLevelNotification", showLevelNotification);
}

bool RegionDef::HasMarker(std::string_view label) const {
    const Ref<Scene> world = Scenes::Find(scene.sceneName);
    return world && std::ranges::any_of(world->Root().GetComponentsInChildren<PositionMarker>(),
                                        [label](const Ref<PositionMarker>& marker) { return marker->HasLabel(label); });
}

void RegionDef::Validate(Validator& validator) const {
    const auto requireMarker = [&validator](const RegionDef& region, std::string_view label) {
        validator.Require(region.HasMarker(label), fmt::format("{} has no marker \"{}\"", region.Name(), label));
    };
    validator.Require(scene.sceneName.starts_with("Scenes/Worlds/"), "the scene must be named by its full path");
    requireMarker(*this, "default");
    for (const RegionTransitionDef& transition : transitions) {
        requireMarker(*this, transition.transitionPointName);
        requireMarker(*transition.targetRegion, transition.targetSpawnPointName);
    }
}

void LevelDef::Describe(Fields& fields) {
    fields("id", id);
    fields("displayName", displayName);
    fields("characterName", characterName);
    fields("regions", regions);
    fields("incompleteSprite", incompleteSprite);
    fields("completeSprite", completeSprite);
}

void LevelDef::Validate(Validator& validator) const {
    validator.Require(!regions.empty(), "a level needs a region");
}

void LevelDef::OnCreated() {
    for (const Ref<RegionDef>& region : regions) {
        if (region)
            region->level = this;
    }
}

}
