/*
 * Turns one intended press into a key tap, a tap of the pad control with that name, or a touch on
 * the screen.
 */
#include "support/players/Seat.h"

#include "support/ScreenPoints.h"

namespace Brindlecove::Testing {

using namespace Engine;

void Seat::Work(Key key, std::string_view padButton, std::string_view onScreen) const {
    if (device == Device::Keyboard)
        hands.Tap(key);
    else if (device == Device::Gamepad)
        hands.Tap(*std::ranges::find(pad->Controls(), padButton, &InputControl::Name));
    else
        hands.Touch(ScreenPointOf(onScreen));
}

// Touch uses the object itself, so nothing is looked up by name.
void Seat::Work(Key key, std::string_view padButton, const SceneObject& onScreen) const {
    if (device == Device::Touch)
        hands.Touch(ScreenPointOf(onScreen));
    else
        Work(key, padButton, onScreen.Name());
}

}
