#include "ui/pause/PauseMenuController.h"

#include "engine/Engine.h"
#include "foundation/debug/DebugToolsPage.h"
#include "ui/pause/ExitPages.h"
#include "ui/pause/PauseMenuPage.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void PauseMenuController::SubscribeEvents() {
    if (const auto confirmation = GetPage<ExitGameConfirmPage>()) {
        confirmation->CloseRequestEvent.Add(this, &PauseMenuController::Back);
        // The menu outlives the scene with the managers, which go one a frame at the title: left open, a cancel there
        // would step back to the pause page, and its buttons would act on a world that is going.
        confirmation->LeaveEvent.Add(this, &PauseMenuController::Close);
    }
    if (const auto tools = GetPage<DebugToolsPage>())
        tools->CloseRequestEvent.Add(this, &PauseMenuController::Back);
    if (const auto pause = GetPage<PauseMenuPage>()) {
        pause->CloseRequestEvent.Add(this, &PauseMenuController::Close);
        pause->QuitEvent.Add(this, &PauseMenuController::OpenQuitConfirm);
        pause->DebugEvent.Add(this, &PauseMenuController::OpenDebugTools);
    }
}

void PauseMenuController::UnsubscribeEvents() {
    for (const Ref<UIElement>& page : Pages())
        page->CloseRequestEvent.RemoveAll(this);
    if (const auto confirmation = GetPage<ExitGameConfirmPage>())
        confirmation->LeaveEvent.RemoveAll(this);
    if (const auto pause = GetPage<PauseMenuPage>()) {
        pause->QuitEvent.RemoveAll(this);
        pause->DebugEvent.RemoveAll(this);
    }
}

void PauseMenuController::OpenQuitConfirm() {
    if (const auto confirmation = GetPage<ExitGameConfirmPage>())
        Open(confirmation, true);
}

void PauseMenuController::OpenDebugTools() {
    if (const auto tools = GetPage<DebugToolsPage>())
        Open(tools, true);
}

}
