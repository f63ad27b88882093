/*
 * Leaves the game for the title scene, telling listeners before the scene load is asked for.
 */
#include "ui/pause/ExitPages.h"

#include "engine/Engine.h"
#include "engine/content/Scenes.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void ExitGameConfirmPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_startupScenePath", _startupScenePath, "scene");
    fields.Operation("ReturnToTitleScreen", this, &ExitGameConfirmPage::ReturnToTitleScreen);
}

void ExitGameConfirmPage::ReturnToTitleScreen() {
    LeaveEvent.Raise();
    // A paused game has its time scale at 0, which would otherwise carry over to the title.
    Time::SetScale(1);
    Scenes::Load(_startupScenePath);
}

}
