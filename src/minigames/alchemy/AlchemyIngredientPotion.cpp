/*
 * Takes a bottle through its turn, from closed and highlighted to pouring and emptied. The manager
 * names the bottle, and the bar opens and closes its turn with HighlightPotion() and
 * ClosedPotion(). A tap in between counts a round with the manager and starts the flight, which
 * runs on tweens after UsingPotion() has returned. The flag canUse guards the tap, while used
 * tells the bar and the manager that the ingredient was given.
 */
#include "minigames/alchemy/AlchemyIngredientPotion.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/CursorTarget.h"
#include "foundation/audio/AudioManager.h"
#include "minigames/alchemy/AlchemyHelpSystem.h"
#include "minigames/alchemy/AlchemyManager.h"
#include "minigames/help/MinigameHelpAction.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr const char* pulseId = "potionScale";

}

void AlchemyIngredientPotion::Describe(Fields& fields) {
    fields("nameIngredient", nameIngredient);
    fields("useFinalPosition", useFinalPosition);
    fields("useMiddleYPosition", useMiddleYPosition);
    fields.Operation("UsingPotion", this, &AlchemyIngredientPotion::UsingPotion);
}

void AlchemyIngredientPotion::Validate(Validator& validator) const {
    validator.Require(GetComponent<Image>() && GetComponent<Animator>(), "a potion needs an Image and an Animator");
    validator.Require(Owner().ChildCount() > 0 && Owner().Child(0).GetComponent<RigidBody2D>(),
                      "a potion's first child is its stopper, which needs a RigidBody2D");
}

void AlchemyIngredientPotion::OnCreated() {
    stopper = Owner().Child(0);
    stopper->SetActive(false);
    startPosition = Owner().LocalPosition();
}

void AlchemyIngredientPotion::OnFrame() {
    GetComponent<Image>()->SetNativeSize();
}

void AlchemyIngredientPotion::InitializePotions(int potionIndex, std::string ingredient) {
    index = potionIndex;
    nameIngredient = std::move(ingredient);
    helpAction = GetComponentInChildren<MinigameHelpAction>();
    if (helpAction)
        helpAction->SetActionName(nameIngredient);
    GetComponent<Animator>()->SetTrigger(nameIngredient);
    Show(Progression::Closed);
}

void AlchemyIngredientPotion::HighlightPotion() {
    constexpr float swell = 1.05f;
    constexpr float beat = 0.35f;
    Show(Progression::Highlighted);
    // The scale swings between 1 and 1.05, 0.35 seconds each way, until StopBeingUsable() pauses
    // it by its id.
    Tweens::Scale(Owner(), swell, beat).SetLoops(Tween::endless, LoopType::Yoyo).SetId(pulseId);
    canUse = true;
}

void AlchemyIngredientPotion::ClosedPotion() {
    Show(Progression::Closed);
    StopBeingUsable();
}

void AlchemyIngredientPotion::UsingPotion() {
    AlchemyManager& manager = *AlchemyManager::Instance();
    if (canUse) {
        // Clearing canUse first keeps a second tap from counting another round, and it ends the
        // pulse before the flight begins.
        StopBeingUsable();
        Show(Progression::Pouring);
        UseEffect();
        used = true;
        // Nothing more comes of it, and as it flies to pour it would carry off the keys' cursor that jumps onto it.
        if (const Ref<CursorTarget> target = GetComponent<CursorTarget>())
            target->SetEnabled(false);
        manager.CompleteRound();
        AlchemyManager::PlaySound("sfx_correct_ingredient");
    }
    if (manager.currentIngredientName != AlchemyHelpSystem::spoonHint) {
        MinigameHelpManager::Instance()->ReleaseAction(nameIngredient);
        manager.ResetTimeWhitoutInteractionWithIngredientBar();
    }
}

void AlchemyIngredientPotion::UseEffect() {
    constexpr float step = 0.4f;
    constexpr float pouringAngle = 115;
    PopStopper();

    SceneObject& bottle = Owner();
    const Vec2 spout = bottle.Parent()->InverseTransformPoint(useFinalPosition->Position());
    const float flightHeight = bottle.Parent()->InverseTransformPoint(useMiddleYPosition->Position()).y;
    const auto toHeight = [&bottle](float y) { return Tweens::LocalMoveY(bottle, y, step).SetEase(Ease::InSine); };
    // Height and sideways travel are separate sequences of 2 seconds each and must keep the same
    // timing. The bottle rises until 0.4 s and sinks to the spout's height by 0.8 s, when the
    // sideways move also ends and the callback pours. It stays there until 1.2 s, then goes back
    // the same way.
    Sequence(*this)
        .Append(toHeight(flightHeight))
        .Append(toHeight(spout.y))
        .AppendInterval(step)
        .Append(toHeight(flightHeight))
        .Append(toHeight(startPosition.y));
    Sequence(*this)
        .Append(Tweens::LocalMoveX(bottle, spout.x, 2 * step))
        .AppendCallback([this] {
            PlayParticle();
            UsedPotion();
        })
        .AppendInterval(step)
        .Append(Tweens::LocalMoveX(bottle, startPosition.x, 2 * step));
    // The tilt starts at 0.4 s and reaches 115 degrees at 0.8 s, just as the particles play; the
    // second loop sets the bottle upright again.
    Tweens::Rotate(bottle, Vec3(0, 0, pouringAngle), step).SetDelay(step).SetLoops(2, LoopType::Yoyo);
}

void AlchemyIngredientPotion::UsedPotion() {
    Show(Progression::Emptied);
}

void AlchemyIngredientPotion::PlayParticle() {
    AlchemyManager::Instance()->caudronParticle->Play();
}

void AlchemyIngredientPotion::Show(Progression progression) {
    // The number sent is the enumerator's position, from 0 for Closed to 3 for Emptied, so
    // reordering the enumerators would change what the animator shows.
    GetComponent<Animator>()->SetInteger("progression", static_cast<int>(progression));
}

void AlchemyIngredientPotion::StopBeingUsable() {
    // A tap and the card's exit both lead here, so the second call must do nothing. Pausing leaves
    // the scale wherever the pulse was, say at 1.03, hence the reset to 1.
    if (!std::exchange(canUse, false))
        return;
    Tweens::Pause(pulseId);
    Owner().SetLocalScale(Vec3(1));
}

void AlchemyIngredientPotion::PopStopper() {
    constexpr float sideways = 3;
    constexpr float upwards = 10;
    AudioManager::Instance()->Play("sfx_pop");
    stopper->SetActive(true);
    // Under another parent the stopper no longer follows the bottle's flight.
    stopper->SetParent(FindObject("StooperLocal"));
    stopper->GetComponent<RigidBody2D>()->AddImpulse({Random::Range(-sideways, sideways), upwards});
}

}
