#pragma once

#include "ui/framework/MenuController.h"

namespace Brindlecove::UI::Menus {

/// Invites the player to leave an e-mail address, behind the parental gate.
class EmailPopupController : public MenuController {
protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
};

}
