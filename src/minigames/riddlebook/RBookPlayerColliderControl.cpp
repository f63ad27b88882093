/*
 * Turns the avatar's contacts into results for the round. Goals are collected and counted on the
 * manager, whose OnFrame compares the count with the target; an obstacle starts TakeHit, which
 * stops play, runs the sinking animation and then hands over to the manager's ResetGame.
 */
#include "minigames/riddlebook/RBookPlayerColliderControl.h"

#include "engine/Engine.h"
#include "engine/physics/SphereTrigger.h"
#include "foundation/audio/AudioManager.h"
#include "minigames/riddlebook/RBookAudio.h"
#include "minigames/riddlebook/RBookGoalController.h"
#include "minigames/riddlebook/RBookHologramPointsPlacer.h"
#include "minigames/riddlebook/RBookManager.h"
#include "minigames/riddlebook/RBookObstacleController.h"

namespace Brindlecove {

using namespace Engine;

void RBookPlayerColliderControl::OnSphereEntered(SphereTrigger& other) {
    RBookManager& manager = *RBookManager::Instance();
    if (!manager.CanInteract())
        return;
    if (other.Owner().Tag() == "RiddleBookObstacle" && !manager.playerInvencible) {
        // Set before the routine starts, so that touching a second obstacle cannot start a second
        // hit.
        manager.playerInvencible = true;
        StartRoutine(TakeHit(other.GetComponent<RBookObstacleController>()));
        AudioManager::Instance()->Play(RBookAudio::Instance()->wrong);
    } else if (other.Owner().Tag() == "RiddleBookGoal") {
        RBookGoalController& goal = *other.GetComponent<RBookGoalController>();
        // The sphere can bring a collected goal back to the avatar; it must not count twice.
        if (goal.hasActivate)
            return;
        anim->SetTrigger("Goal");
        goal.Collect();
        AudioManager::Instance()->Play(RBookAudio::Instance()->correct);
        ++manager.totalConquestGoals;
    }
}

Routine RBookPlayerColliderControl::TakeHit(Ref<RBookObstacleController> obstacle) {
    constexpr float beforeSinking = 0.45f;
    constexpr float beforeReset = 0.25f;
    const Ref<RBookManager> manager = RBookManager::Instance();
    obstacle->SpawnObstacleColisionParticle();
    // Makes CanInteract false, which stops the turning, the drifting and further contacts during
    // the animation.
    manager->hasStarted = false;
    manager->pointsPlacer->FadeGoalMaterial();
    co_await Seconds(beforeSinking);
    anim->SetTrigger("Obstacle");
    co_await Seconds(beforeReset);
    // Reset begins 0.7 seconds after the hit. It runs on the manager, so it does not depend on
    // this component to finish.
    manager->StartRoutine(manager->ResetGame());
    // Gone already when the player restarted early and was hit while the sphere was still turning back.
    if (obstacle)
        obstacle->Collect();
}

}
