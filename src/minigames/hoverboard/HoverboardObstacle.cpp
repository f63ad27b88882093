/*
 * Plays out what happens to an obstacle once the board has run into it. The board calls
 * OnPlayerCollision, which switches the collider off, then picks a sound and an exit by type.
 * Broke and Rotate end in BlinkAway, which destroys the object, while Impulse hands it over to the
 * physics.
 */
#include "minigames/hoverboard/HoverboardObstacle.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManager.h"
#include "minigames/hoverboard/HoverboardAudio.h"

namespace Brindlecove {

using namespace Engine;

void HoverboardObstacle::Describe(Fields& fields) {
    fields("impulseForce", impulseForce);
    fields("obstacleType", obstacleType);
}

void HoverboardObstacle::Validate(Validator& validator) const {
    validator.Require(Owner().Tag() == "Obstacles", "an obstacle must be tagged Obstacles");
    validator.Require(GetComponent<RigidBody2D>() && GetComponent<Collider2D>() && GetComponent<SpriteRenderer>(),
                      "an obstacle needs a body, a collider and a picture");
}

void HoverboardObstacle::OnPlayerCollision() {
    constexpr float fallenAngle = -65;
    constexpr float fallTime = 0.25f;
    AudioManager& audio = *AudioManager::Instance();
    const HoverboardAudio& sounds = *HoverboardAudio::Instance();
    GetComponent<Collider2D>()->SetEnabled(false);
    switch (obstacleType) {
    case ObstacleType::Broke:
        audio.Play(sounds.treeCollision);
        return BlinkAway();
    case ObstacleType::Rotate:
        audio.Play(sounds.lightPostCollision);
        // The fall takes 0.25 seconds and runs beside the blinking, which lasts longer, so the
        // post is down well before it is destroyed.
        Tweens::Rotate(Owner(), Vec3(0, 0, fallenAngle), fallTime);
        return BlinkAway();
    case ObstacleType::Impulse:
        audio.Play(sounds.coneCollision);
        return FlyOff();
    }
}

void HoverboardObstacle::BlinkAway() {
    constexpr int passes = 9;
    constexpr float passTime = 0.15f;
    // Yoyo passes alternate between fading out and back in. Nine of them take 1.35 seconds and,
    // being an odd number, end on invisible; an even number would end on a visible obstacle that
    // vanishes at a stroke.
    Tweens::Fade(*GetComponent<SpriteRenderer>(), 0, passTime).SetLoops(passes, LoopType::Yoyo).OnComplete([this] {
        Destroy(Owner());
    });
}

void HoverboardObstacle::FlyOff() {
    RigidBody2D& body = *GetComponent<RigidBody2D>();
    // The type is changed before the push because a body that is not dynamic does not react to
    // impulses.
    body.bodyType = BodyType::Dynamic;
    // The same force goes into both axes, so a positive one sends the obstacle up and to the
    // right: 5 becomes (5, 5).
    body.AddImpulse(Vec2(impulseForce));
}

}
