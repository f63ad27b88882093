/*
 * Turns a click on the bellows into heat: the click shows the wind, moves the temperature pointer
 * and plays a sound. Separately, Effect and StopEffect run a hop that draws attention. Both parts
 * return the object to the position recorded at creation.
 */
#include "minigames/alchemy/AlchemyBellow.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "minigames/alchemy/AlchemyManager.h"
#include "minigames/alchemy/AlchemyTemperaturePointer.h"
#include "minigames/help/MinigameHelpAction.h"
#include "minigames/help/MinigameHelpManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// Links the hop started in Effect to the pause in StopEffect, which finds it by this id.
constexpr const char* alertId = "alert";

}

void AlchemyBellow::Describe(Fields& fields) {
    fields("windObject", windObject);
    fields("temperatureAditive", temperatureAditive);
    fields("actionHelp", actionHelp);
    fields.Operation("OnClick", this, &AlchemyBellow::OnClick);
}

void AlchemyBellow::Validate(Validator& validator) const {
    // OnCreated and OnClick use windObject and its Animator without a check of their own.
    validator.Require(windObject && windObject->GetComponent<Animator>(), "windObject needs an Animator");
    validator.Require(temperatureAditive > 0, "temperatureAditive must be above 0");
}

void AlchemyBellow::OnCreated() {
    windObject->SetActive(false);
    // Recorded before any hop can move the object, as every later reset relies on it.
    startPosition = Owner().LocalPosition();
}

void AlchemyBellow::OnClick() {
    AlchemyTemperaturePointer& needle = *AlchemyManager::Instance()->temperaturePointer;
    // Once the help action has been executed, a pump releases it and restarts the count of time
    // spent cold.
    if (actionHelp && actionHelp->executed) {
        MinigameHelpManager::Instance()->ReleaseAction(actionHelp->actionName);
        needle.timeOnColdTemperature = 0;
    }
    windObject->SetActive(true);
    windObject->GetComponent<Animator>()->Play("Wind_Action");
    needle.AddTemperature(temperatureAditive);
    AlchemyManager::PlaySound("sfx_blower");
    Owner().SetLocalPosition(startPosition);
}

void AlchemyBellow::Effect() {
    constexpr float height = 10;
    constexpr float duration = 0.4f;
    // Brings the object back to its resting place before a new hop begins.
    StopEffect();
    Tweens::LocalJump(Owner(), startPosition, height, 1, duration)
        .SetLoops(Tween::endless, LoopType::Yoyo)
        .SetId(alertId);
}

void AlchemyBellow::StopEffect() {
    Tweens::Pause(alertId);
    Owner().SetLocalPosition(startPosition);
}

}
