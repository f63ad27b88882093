#pragma once

#include "support/players/MenuPlayer.h"

#include <string_view>

namespace Brindlecove::Testing {

/// Deals with the vending machine, the ads and the e-mail sign-up, with one kind of device. Whatever cannot be done
/// throws, which fails the test.
class Customer {
public:
    explicit Customer(const Seat& seat) : seat(seat), menus(seat) {}

    /// At the open vending machine: turns to the product's tab, finds its card and presses its price.
    void Buy(std::string_view productId);
    void LeaveStore() { menus.Cancel("Shelves/Panel/Close"); }

    /// Reads the words on the open parental gate and presses their digits.
    void PassGate();
    /// From the invitation through the gate, until the form has been sent.
    void SignUp(std::string_view address);
    /// Replaces the address in the open form and sends it. Without a keyboard, the system's own is typed on.
    void SendForm(std::string_view address);
    /// Closes the ad or declines the invitation, and says whether either was showing.
    bool TurnDownOffer();

private:
    Seat seat;
    MenuPlayer menus;
};

}
