/*
 * Places the round's pins at random on a sphere. OnBegin finds the avatar and calls Initialize,
 * which clears the old pins, takes the counts from the configuration and calls Place for each
 * obstacle and then each goal. Place hangs a copy of the template from a new holder at the centre,
 * so that turning the holder carries the pin over the surface. The lists keep holders, not pins,
 * and the player controller calls Initialize again after each reset turn.
 */
#include "minigames/riddlebook/RBookHologramPointsPlacer.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "minigames/framework/Draws.h"
#include "minigames/riddlebook/RBookGoalController.h"
#include "minigames/riddlebook/RBookManager.h"
#include "minigames/riddlebook/RBookObstacleController.h"

namespace Brindlecove {

using namespace Engine;

void RBookHologramPointsPlacer::Describe(Fields& fields) {
    fields("center", center);
    fields("nObstacles", nObstacles);
    fields("nGoals", nGoals);
    fields("radius", radius);
    fields("obstaclePrefab", obstaclePrefab);
    fields("goalPrefab", goalPrefab);
}

// The radius is in local units, so the world scale is applied before comparing: radius 8 at scale
// 0.5 gives 4 and passes, at scale 0.1 it gives 0.8 and fails.
void RBookHologramPointsPlacer::Validate(Validator& validator) const {
    // From this size on, half of the surface or more is far enough away, wherever the avatar is.
    validator.Require(radius * std::abs(Owner().WorldScale().x) >= clearance,
                      "the sphere is too small to place anything clear of the avatar");
    validator.Require(center.Get() == &Owner(), "center must be the placer's own object");
    validator.Require(obstaclePrefab && obstaclePrefab->GetComponent<RBookObstacleController>(),
                      "obstaclePrefab needs an RBookObstacleController");
    validator.Require(goalPrefab && goalPrefab->GetComponent<RBookGoalController>(),
                      "goalPrefab needs an RBookGoalController");
}

void RBookHologramPointsPlacer::OnBegin() {
    player = FindObjectWithTag("Player");
    Initialize();
}

template <class Pin>
Pin& RBookHologramPointsPlacer::Place(const Ref<Template>& source, const std::string& holderPrefix, Holders& holders) {
    // Taken before the holder is added, so numbering starts at 0 in an empty list.
    const int index = Count(holders);
    const Ref<SceneObject> holder = holders.emplace_back(CreateObject(holderPrefix + std::to_string(index), center));
    const Ref<SceneObject> object = Instantiate(source, holder);
    // Draws again until the point is far enough away. The draw is local and the avatar's position
    // is in world space, hence the TransformPoint; player must be set before this runs.
    object->SetLocalPosition(DrawUntil(
        [&] { return RandomicPositionOnSphere(index); },
        [&](Vec3 local) { return glm::distance(holder->TransformPoint(local), player->Position()) >= clearance; }));
    object->SetActive(true);
    object->SetName("filho_" + std::to_string(index));
    Pin& pin = *object->GetComponent<Pin>();
    // The pin's frame methods turn and read father, so it has to be set before the first of them
    // runs.
    pin.father = holder;
    return pin;
}

void RBookHologramPointsPlacer::Initialize() {
    constexpr float lineFadeTime = 0.5f;
    // Must come first: Place numbers by list length, so leftover holders would shift the names.
    Clear();
    const RBookConfig& config = *RBookManager::Instance()->config;
    nObstacles = config.totalObstacles;
    nGoals = config.totalGoals;
    // The materials are shared, so the last of each kind fades them in for all.
    for (int index = 0; index < nObstacles; ++index) {
        auto& obstacle = Place<RBookObstacleController>(obstaclePrefab, "obstacle_", obstacles);
        obstacle.index = index;
        if (index == nObstacles - 1)
            obstacle.FadeIn();
    }
    for (int index = 0; index < nGoals; ++index) {
        auto& goal = Place<RBookGoalController>(goalPrefab, "goal_", goals);
        // Starts transparent so that the fade has something to bring in.
        goal.icon->color = Color::White().WithAlpha(0);
        goal.FadeInIcon();
        if (index == nGoals - 1)
            Tweens::Fade(*goal.lineMaterial, 1, lineFadeTime);
    }
}

// Takes every child of this object, not only the listed holders, so nothing lasting may be
// parented here.
void RBookHologramPointsPlacer::Clear() {
    for (const Ref<SceneObject>& holder : Owner().Children())
        DestroyNow(holder);
    obstacles.clear();
    goals.clear();
}

void RBookHologramPointsPlacer::FadeGoalMaterial() {
    for (const Ref<SceneObject>& holder : goals)
        holder->GetComponentInChildren<RBookGoalController>()->FadeOutIcon();
}

Vec3 RBookHologramPointsPlacer::RandomicPositionOnSphere(int /*index*/) const {
    return Random::OnUnitSphere() * radius;
}

}
