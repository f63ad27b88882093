#pragma once

#include "ui/framework/MenuController.h"

namespace Brindlecove::UI::Menus {

/// The menu of a paused game: the pause page, and over it the quit confirmation or the debug tools. Whoever opens it
/// stops and restarts time.
class PauseMenuController : public MenuController {
public:
    void OpenQuitConfirm();
    void OpenDebugTools();

protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
};

}
