#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Math.h"
#include "foundation/scenes/SceneField.h"

#include <string>
#include <vector>

namespace Brindlecove::Engine {
class Sprite;
}

namespace Brindlecove {

class LevelDef;
class RegionDef;

/// A way from one region into another.
struct RegionTransitionDef {
    void Describe(Engine::Fields& fields);

    std::string id;
    Engine::Ref<RegionDef> targetRegion;
    /// The marker of the exit in this region, and the one at which the traveller arrives.
    std::string transitionPointName;
    std::string targetSpawnPointName;
    std::string worldStateRequired;
    std::string blockedByWorldState;
};

/// One region of a level, which is one world scene.
class RegionDef : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Whether the region's scene holds a marker with that label. For the content check: it reads the whole scene.
    bool HasMarker(std::string_view label) const;
    /// The labels of every marker in the region's scene, in the scene's order.
    std::vector<std::string> MarkerLabels() const;
    /// "has no marker", and which labels it has, so that a misspelt one is easy to mend.
    std::string NoMarkerFault(std::string_view label) const;
    /// For the content check: empty when a walker who arrives in the region can reach some cell that the circle
    /// touches, else why not and the nearest cell that can be reached. Only the `Collision` layer of the region's map
    /// blocks the way: traps, doors and crates do not.
    std::string UnreachableFault(Engine::Vec2 centre, float radius) const;
    /// Where each marker with that label stands.
    std::vector<Engine::Vec2> MarkerPositions(std::string_view label) const;

    std::string id;
    std::string localizedKey;
    std::string displayName;
    std::string defaultMusic;
    /// Empty leaves the choice to the scene manager.
    std::string defaultCombatMusic;
    /// By its full path.
    SceneField scene;
    std::vector<RegionTransitionDef> transitions;
    /// Set when the level is loaded.
    Engine::Ref<LevelDef> level;
    bool showLevelNotification = true;

private:
    /// That the exit can be walked to and that nobody arrives inside it.
    void CheckExit(Engine::Validator& validator, const RegionTransitionDef& transition) const;
    /// That no cell drawn as wall or water lets walkers in.
    void CheckDrawnGround(Engine::Validator& validator) const;
};

/// A level: a handful of regions, the first of which is where it starts.
class LevelDef : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    std::string id;
    std::string displayName = "levelName";
    std::string characterName = "???";
    std::vector<Engine::Ref<RegionDef>> regions;
    Engine::Ref<Engine::Sprite> incompleteSprite;
    Engine::Ref<Engine::Sprite> completeSprite;

protected:
    void OnCreated() override;
};

}
