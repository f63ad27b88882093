#include "foundation/definitions/LevelDef.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/content/Scenes.h"
#include "engine/content/Validator.h"
#include "engine/render/Light2D.h"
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

namespace {

/// Where the game finds its levels.
constexpr std::string_view levelFolder = "LevelDefs";

std::vector<Ref<PositionMarker>> MarkersOf(const RegionDef& region) {
    const Ref<Scene> world = Scenes::Find(region.scene.sceneName);
    return world ? world->Root().GetComponentsInChildren<PositionMarker>() : std::vector<Ref<PositionMarker>>();
}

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
    if (level && !level->regions.empty() && &*level->regions.front() == &region)
        return true;
    return std::ranges::any_of(Content::LoadAll<RegionDef>("Assets/Regions"), [&region](const Ref<RegionDef>& other) {
        return std::ranges::any_of(other->transitions, [&region](const RegionTransitionDef& transition) {
            return transition.targetRegion && &*transition.targetRegion == &region;
        });
    });
}

/// In play, a scene with any light is dark but for its lights, unless it has an ambient light of its own.
bool IsLitOnlyByLamps(Scene& world) {
    const std::vector<Ref<Light2D>> lights = world.Root().GetComponentsInChildren<Light2D>();
    return !lights.empty() && std::ranges::none_of(lights, [](const Ref<Light2D>& light) {
        return light->lightType == LightType::Global;
    });
}

}

std::vector<std::string> RegionDef::MarkerLabels() const {
    std::vector<std::string> labels;
    for (const Ref<PositionMarker>& marker : MarkersOf(*this))
        labels.insert(labels.end(), marker->labels.begin(), marker->labels.end());
    return labels;
}

std::string RegionDef::NoMarkerFault(std::string_view label) const {
    std::string known;
    for (const std::string& other : MarkerLabels())
        known += fmt::format("{}\"{}\"", known.empty() ? "" : ", ", other);
    return fmt::format("{} has no marker \"{}\"; its scene {} has {}", Name(), label, scene.sceneName,
                       known.empty() ? "none" : known);
}

bool RegionDef::HasMarker(std::string_view label) const {
    return std::ranges::any_of(MarkersOf(*this),
                               [label](const Ref<PositionMarker>& marker) { return marker->HasLabel(label); });
}

void RegionDef::Validate(Validator& validator) const {
    validator.Require(scene.sceneName.starts_with("Scenes/Worlds/"), "the scene must be named by its full path");
    if (!HasMarker("default"))
        validator.Fail(NoMarkerFault("default"));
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
    for (const RegionTransitionDef& transition : transitions) {
        const auto requireMarker = [&](const RegionDef& region, std::string_view field, std::string_view label) {
            if (!region.HasMarker(label))
                validator.Fail(
                    fmt::format("transitions.{}: {}: {}", transition.id, field, region.NoMarkerFault(label)));
        };
        requireMarker(*this, "transitionPointName", transition.transitionPointName);
        if (transition.targetRegion)
            requireMarker(*transition.targetRegion, "targetSpawnPointName", transition.targetSpawnPointName);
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
