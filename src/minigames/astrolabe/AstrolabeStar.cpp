/*
 * Turns contact between a star and a goal into light, sound and progress. Entering or leaving a
 * goal's area changes the star's look, then SetMatched records the match on the goal and has the
 * controller check the round. The star itself keeps no record of being matched; only its spin and
 * its tweens show it.
 */
#include "minigames/astrolabe/AstrolabeStar.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/physics/Collider2D.h"
#include "foundation/audio/AudioManager.h"
#include "minigames/astrolabe/AstrolabeAudio.h"
#include "minigames/astrolabe/AstrolabeController.h"
#include "minigames/astrolabe/AstrolabeGameManager.h"
#include "minigames/astrolabe/AstrolabeGoal.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// Null for anything without the goal tag, so stars ignore contact with each other and with the
// parts.
Ref<AstrolabeGoal> GoalOf(const Collider2D& collider) {
    return collider.Owner().Tag() == AstrolabeGoal::tag ? collider.GetComponent<AstrolabeGoal>() : nullptr;
}

void SetMatched(AstrolabeGoal& goal, bool matched) {
    constexpr float enterVolume = 0.3f;
    constexpr float exitVolume = 0.1f;
    // Written first, because CheckRoundResult counts these flags, and so that the goal is right
    // even when the return below is taken.
    goal.isMatched = matched;
    // Stars also leave their goals when the scene is taken down.
    const Ref<AstrolabeGameManager> game = AstrolabeGameManager::Instance();
    const Ref<AstrolabeAudio> audio = AstrolabeAudio::Instance();
    if (!game || !audio || !game->IsActiveAndEnabled())
        return;
    // Only the sound depends on canRotate; the round is checked either way.
    if (game->canRotate)
        AudioManager::Instance()->Play(matched ? audio->starEnter : audio->starExit, "",
                                       matched ? enterVolume : exitVolume);
    game->controller->CheckRoundResult();
}

}

void AstrolabeStar::Describe(Fields& fields) {
    fields("lowSpeedRotation", lowSpeedRotation);
    fields("fastSpeedRotation", fastSpeedRotation);
    fields("matchScale", matchScale);
}

void AstrolabeStar::Validate(Validator& validator) const {
    const Ref<Collider2D> area = GetComponent<Collider2D>();
    validator.Require(area && area->IsTrigger() && Owner().ChildCount() >= 2,
                      "a star needs a trigger, and its shine and its picture as children");
}

void AstrolabeStar::OnCreated() {
    shine = Owner().Child(0);
    picture = Owner().Child(1);
    // The scales are taken before any tween has changed them, so that Dim can bring both children
    // back to their original size however far a tween has got.
    shineScale = shine->LocalScale();
    pictureScale = picture->LocalScale();
    normalSpeedRotation = lowSpeedRotation;
}

void AstrolabeStar::OnFrame() {
    picture->Rotate({0, 0, normalSpeedRotation * Time::Delta()});
}

void AstrolabeStar::OnAreaEntered(Collider2D& other) {
    if (const Ref<AstrolabeGoal> goal = GoalOf(other)) {
        LightUp();
        SetMatched(*goal, true);
    }
}

void AstrolabeStar::OnAreaExited(Collider2D& other) {
    if (const Ref<AstrolabeGoal> goal = GoalOf(other)) {
        Dim();
        SetMatched(*goal, false);
    }
}

void AstrolabeStar::LightUp() {
    constexpr float fullShine = 0.4f;
    constexpr float duration = 0.85f;
    // The shine's tween loops without end, so it has to be killed before another one works on the
    // same scale.
    StopGrowing();
    normalSpeedRotation = fastSpeedRotation;
    Tweens::Scale(*shine, fullShine, duration).SetLoops(Tween::endless, LoopType::Yoyo).SetId("matchShine");
    shine->SetActive(true);
    // Without a loop, unlike the shine: the picture goes to matchScale once and stays there until
    // Dim.
    Tweens::Scale(*picture, matchScale, duration).SetId("matchStar");
}

void AstrolabeStar::Dim() {
    constexpr float duration = 0.35f;
    StopGrowing();
    normalSpeedRotation = lowSpeedRotation;
    Tweens::Scale(*shine, shineScale, duration).SetId("normalShine");
    shine->SetActive(false);
    Tweens::Scale(*picture, pictureScale, duration).SetId("normalStar");
}

void AstrolabeStar::StopGrowing() {
    // By target rather than by id, which would also freeze the stars that still lie on their goals.
    Tweens::Kill(*shine);
    Tweens::Kill(*picture);
}

}
