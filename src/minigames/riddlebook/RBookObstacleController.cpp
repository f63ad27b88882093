/*
 * Moves an obstacle by turning its holder, while a routine picks a new axis and speed at random
 * intervals. Each frame sets it upright and, if play allows, turns the holder; the late frame then
 * picks the material for its side and redraws the line. The manager decides when it may drift.
 */
#include "minigames/riddlebook/RBookObstacleController.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "minigames/riddlebook/RBookManager.h"

namespace Brindlecove {

using namespace Engine;

void RBookObstacleController::Describe(Fields& fields) {
    RBookPin::Describe(fields);
    fields("moveSpeed", moveSpeed);
    fields("frontMaterial", frontMaterial);
    fields("backMaterial", backMaterial);
    fields("collisionParticle", collisionParticle);
}

void RBookObstacleController::Validate(Validator& validator) const {
    validator.Require(frontMaterial && backMaterial && lineMaterial && collisionParticle,
                      "an obstacle needs its three materials and its particle");
    validator.Require(Owner().ChildCount() > 0 && Owner().Child(0).GetComponent<Renderer>(),
                      "an obstacle's first child must show it");
}

void RBookObstacleController::OnBegin() {
    constexpr Color red{1, 0, 0, 1};
    // Without a parent there is no holder to turn. It is disabled first so that its frame methods,
    // which use father, do not run while it awaits destruction.
    if (!Owner().Parent()) {
        SetEnabled(false);
        Destroy(Owner());
        return;
    }
    CreateLine("obstacleLine_" + std::to_string(index), red);
    StartRoutine(ChangeDirectionAndVelocity());
}

Routine RBookObstacleController::ChangeDirectionAndVelocity() {
    constexpr float shortestCourse = 1.5f;
    constexpr float longestCourse = 4;
    while (true) {
        const RBookConfig& config = *RBookManager::Instance()->config;
        const float aboutX = Random::Range(0.f, 180.f);
        const float aboutY = Random::Range(0.f, 180.f);
        // Only the ratio of the two draws matters: 30 and 40 give the axis (0.6, 0.8, 0). Neither
        // part is negative, and the axis has no z.
        direction = Normalized(Vec3(aboutX, aboutY, 0));
        moveSpeed = Random::Range(config.obstaclesMinSpeed, config.obstaclesMaxSpeed);
        co_await Seconds(Random::Range(shortestCourse, longestCourse));
    }
}

// Standing upright is outside the check because the player's turning and the reset also move the
// pin. At speed 20, a frame of 0.02 seconds turns the holder by 0.4 degrees.
void RBookObstacleController::OnFrame() {
    StandUpright();
    if (const RBookManager& manager = *RBookManager::Instance(); manager.CanInteract() && !manager.playerInvencible)
        father->Rotate(direction * Time::Delta() * moveSpeed);
}

// Done late so that the side and the line's ends match where this frame's turns have left the pin.
void RBookObstacleController::OnLateFrame() {
    Owner().Child(0).GetComponent<Renderer>()->material = IsInFront() ? frontMaterial : backMaterial;
    UpdateLine();
}

// After a hit the longest fade-out lasts 0.8 seconds, while the new pins come about 2 seconds
// after it starts, so it is over before FadeIn runs on the same materials.
void RBookObstacleController::FadeMaterials(float alpha, float backAlpha, float backTime) {
    constexpr float frontTime = 0.8f;
    constexpr float lineTime = 0.5f;
    Tweens::Fade(*backMaterial, backAlpha, backTime);
    Tweens::Fade(*frontMaterial, alpha, frontTime);
    Tweens::Fade(*lineMaterial, alpha, lineTime);
}

}
