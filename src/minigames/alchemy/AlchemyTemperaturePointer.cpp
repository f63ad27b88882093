/*
 * Lets the needle sink towards the cold marker and turns the zone it is in into effects on the
 * rest of the game. AddTemperature() pushes it back towards hot. Entering a zone fires the one-off
 * effects on the fire, the bellows and the alert sound, while staying in it keeps refreshing the
 * warnings, the speed of the cards and whether new ones may come. OnFrame() counts unbroken time
 * in the cold and then offers the bellows hint.
 */
#include "minigames/alchemy/AlchemyTemperaturePointer.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/content/Validator.h"
#include "engine/physics/Collider2D.h"
#include "minigames/alchemy/AlchemyBellow.h"
#include "minigames/alchemy/AlchemyHelpSystem.h"
#include "minigames/alchemy/AlchemyManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

/// The values index the configuration's speeds.
enum Zone { Low, Normal, High };

// The tags must stand in the order of Zone, as the index found becomes the enumerator. An area
// with another tag gives no value, and the callers ignore it.
std::optional<Zone> ZoneOf(const Collider2D& area) {
    static constexpr std::array<std::string_view, 3> tags{"AlchemyLowTemp", "AlchemyNormalTemp", "AlchemyHighTemp"};
    const int index = IndexOf(tags, area.Owner().Tag());
    return index < 0 ? std::nullopt : std::optional(static_cast<Zone>(index));
}

}

void AlchemyTemperaturePointer::Describe(Fields& fields) {
    fields("lowTempWarning", lowTempWarning);
    fields("highTempWarning", highTempWarning);
    fields("caudronFire", caudronFire);
    fields("bellowObject", bellowObject);
    fields("minPointerMove", minPointerMove);
    fields("maxPointerMove", maxPointerMove);
    fields("speed", speed);
}

void AlchemyTemperaturePointer::Validate(Validator& validator) const {
    validator.Require(lowTempWarning && highTempWarning && minPointerMove && maxPointerMove,
                      "the needle needs both warnings and both markers");
    validator.Require(caudronFire && caudronFire->GetComponent<Animator>(), "caudronFire needs an Animator");
    validator.Require(bellowObject && bellowObject->GetComponent<AlchemyBellow>(), "bellowObject is not the bellows");
}

void AlchemyTemperaturePointer::OnFrame() {
    constexpr float coldSecondsBeforeHint = 5;
    if (!AlchemyManager::Instance()->hasStarted)
        return;
    const Vec3 coldest = minPointerMove->LocalPosition();
    if (Owner().LocalPosition().x > coldest.x)
        Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), coldest, speed * Time::Delta()));
    if (onColdTemp)
        AddTimeOnTemperature();
    else
        timeOnColdTemperature = 0;
    // Past 5 seconds this runs each frame; Offer() skips a hint that is already executed.
    if (timeOnColdTemperature > coldSecondsBeforeHint)
        AlchemyHelpSystem::Offer(AlchemyHelpSystem::bellowHint);
}

void AlchemyTemperaturePointer::AddTemperature(float amount) {
    Vec3 position = Owner().LocalPosition();
    // The hot marker caps the move: with the marker at 100, 95 plus 10 gives 100.
    position.x = std::min(position.x + amount, maxPointerMove->LocalPosition().x);
    Owner().SetLocalPosition(position);
}

void AlchemyTemperaturePointer::AddTimeOnTemperature() {
    timeOnColdTemperature += Time::Delta();
}

void AlchemyTemperaturePointer::OnAreaEntered(Collider2D& other) {
    static constexpr std::array<std::string_view, 3> fireTriggers{"low", "normal", "high"};
    const std::optional<Zone> zone = ZoneOf(other);
    if (!zone)
        return;
    onColdTemp = zone == Low;
    caudronFire->GetComponent<Animator>()->SetTrigger(fireTriggers[*zone]);
    AlchemyBellow& bellows = *bellowObject->GetComponent<AlchemyBellow>();
    // The normal zone only calms the bellows; both cold and heat go on to the effect and the
    // alert.
    if (zone == Normal)
        return bellows.StopEffect();
    bellows.Effect();
    AlchemyManager::PlaySound("sfx_fire_alert");
}

void AlchemyTemperaturePointer::OnAreaStayed(Collider2D& other) {
    const std::optional<Zone> zone = ZoneOf(other);
    if (!zone)
        return;
    AlchemyManager& manager = *AlchemyManager::Instance();
    onColdTemp = zone == Low;
    // StartGame() allows cards whatever the zone, so a needle resting in the cold has to withdraw
    // that here. After the end the flag stays as Finish() left it.
    if (manager.hasStarted)
        manager.canSpawnActionBar = !onColdTemp;
    lowTempWarning->SetActive(zone == Low);
    highTempWarning->SetActive(zone == High);
    // The configured speeds must have entries for 0, 1 and 2. Cards read the speed every frame, so
    // those already on the track change pace too.
    manager.actionBarSpeed = manager.config->ingredientActionBarSpeed.at(*zone);
}

}
