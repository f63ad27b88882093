/*
 * Shows start-up progress by following one manager at a time. `onManagerCreated` hands over each
 * new manager, which becomes the source of the step text and percentage and is listened to for
 * connection failures. Between hand-overs `OnFrame` redraws the line on a timer, so the dots keep
 * moving even while the progress stands still. Switching the screen off drops the subscriptions,
 * and switching it on restores them.
 */
#include "foundation/managers/Startup.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/managers/ManagerInitializer.h"

namespace Brindlecove {

using namespace Engine;

void Startup::Describe(Fields& fields) {
    fields("stepText", stepText);
    fields("errorText", errorText);
    fields("bar", bar);
    fields("updateInterval", updateInterval);
    fields("numMaxPeriods", numMaxPeriods);
    fields("managerInitializer", managerInitializer);
}

void Startup::OnActivated() {
    // Drops what an earlier activation left subscribed before adding it again.
    OnDeactivated();
    if (managerInitializer)
        managerInitializer->onManagerCreated.Add(this, &Startup::OnManagerCreated);
    if (currentManager)
        currentManager->onConnectionFailed.Add(this, &Startup::OnManagerConnectionFailed);
    else if (managerInitializer && managerInitializer->LatestManager())
        // The first manager is created with the scene, before this screen is switched on to hear of it.
        OnManagerCreated(managerInitializer->LatestManager());
}

void Startup::OnDeactivated() {
    if (managerInitializer)
        managerInitializer->onManagerCreated.RemoveAll(this);
    if (currentManager)
        currentManager->onConnectionFailed.RemoveAll(this);
}

void Startup::OnBegin() {
    constexpr float barTurn = 10;
    constexpr float barTurnDuration = 1;
    // The error line stays hidden until a connection fails.
    errorText->Owner().SetActive(false);
    managerInitializer->onManagerCreated.Add(this, &Startup::OnManagerCreated);
    Tweens::RotateBy(bar->Owner(), {0, 0, barTurn}, barTurnDuration);
}

void Startup::OnFrame() {
    updateCooldownTimer -= Time::Delta();
    if (!currentManager || updateCooldownTimer > 0)
        return;
    // With `numMaxPeriods` at 3 the dots run 1, 2, 3, 1; a maximum of 1 or less keeps a single
    // dot.
    numPeriods = numPeriods < numMaxPeriods ? numPeriods + 1 : 1;
    UpdateText();
    updateCooldownTimer = updateInterval;
}

// Needs a manager that exists. Clearing the timer lets the next frame redraw at once.
void Startup::OnManagerCreated(Ref<ManagerBase> manager) {
    currentManager = manager;
    manager->onConnectionFailed.Add(this, &Startup::OnManagerConnectionFailed);
    updateCooldownTimer = 0;
    numPeriods = 1;
    UpdateText();
}

void Startup::OnManagerConnectionFailed() {
    errorText->SetText("Connection failed.");
    errorText->Owner().SetActive(true);
}

void Startup::UpdateText() {
    // Rounds down, so 0.456 shows as 45% and anything from 0 up to 1% shows no number.
    // `currentManager` must be set before this runs.
    const int percent = FloorToInt(currentManager->Progress() * 100);
    stepText->SetText(fmt::format("{} {}{}", currentManager->FantasyStep(),
                                  percent != 0 ? fmt::format("{}%", percent) : "", std::string(numPeriods, '.')));
}

}
