#pragma once

#include "engine/input/Key.h"
#include "support/players/Seat.h"

#include <string_view>

namespace Brindlecove::Engine {
class SceneObject;
}

namespace Brindlecove {
class ItemDef;
}

namespace Brindlecove::Testing {

/// Works the hotbar and the notification pages as a player would.
class HudPlayer {
public:
    using Device = Testing::Device;

    explicit HudPlayer(const Seat& seat) : seat(seat) {}

    // Each of these three does nothing when there is nothing to do.
    void OpenHotbar();
    void CloseHotbar();
    void DismissNotification();
    /// Opens the hotbar, finds the item among the tabs and submits it; the bar stays open. Throws when it is not held.
    void UseItem(const ItemDef& item);

private:
    /// Presses whichever of the three belongs to the device, and waits for the panels to settle.
    void Work(Engine::Key key, std::string_view button, const Engine::SceneObject& onScreen);
    void GoToTab(int index);
    void SubmitSlot(int index);

    Seat seat;
};

}
