/*
 * Plays through the shop, the parental gate and the e-mail form by way of menu choices and key or
 * button presses on one seat. Signing up chains the other steps: open the gate, answer it, then
 * fill in and send the form. Pauses between presses give pages and lists time to settle before the
 * next one.
 */
#include "support/players/Customer.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "services/ads/AdsPageController.h"
#include "services/email/EmailPopupController.h"
#include "support/ScreenPoints.h"
#include "ui/UIManager.h"
#include "ui/store/ParentalGatePage.h"
#include "ui/store/VendingCategory.h"
#include "ui/store/VendingItem.h"
#include "ui/store/VendingMachineController.h"
#include "ui/store/VendingMachinePage.h"

namespace Brindlecove::Testing {

using namespace Engine;
using namespace UI::Menus;

namespace {

/// Long enough to see a page, and for a list to have glided to a card.
constexpr float glance = 0.5f;

}

void Customer::Buy(std::string_view productId) {
    const VendingMachinePage& page = *UIManager::Instance()->vendingSystem->GetPage<VendingMachinePage>();
    for (int tab = 0; tab < Count(page.Tabs()); ++tab) {
        // Looks through the page's data rather than the screen, so a product on a tab that is not
        // showing is found too.
        const Ref<VendingItem> card = FirstWhere(page.Categories()[tab]->Items(), [&](const Ref<VendingItem>& item) {
            return item->GameProduct->productId == productId;
        });
        if (!card)
            continue;
        // The tab that is on is the starting point for counting the turns.
        const int current =
            IndexOf(page.Tabs(), FirstWhere(page.Tabs(), [](const auto& each) { return each->IsOn(); }));
        // One press moves one tab: from tab 1 to tab 3 takes two presses of E or the right
        // shoulder, and the way back two of Q or the left. If the tab is already open, nothing is
        // pressed.
        for (int turn = 0; turn < std::abs(tab - current); ++turn) {
            seat.Work(tab > current ? Key::E : Key::Q, tab > current ? "rightShoulder" : "leftShoulder",
                      page.Tabs()[tab]->Owner());
            seat.game.Run(glance);
        }
        // With keys or a gamepad the card is chosen first, so that the button pressed next is the
        // one that buys it; a finger goes straight to the price.
        if (seat.device != Device::Touch)
            menus.Choose(card->Title()->GetText());
        seat.Work(Key::Enter, "buttonSouth", card->InGameBuyButton()->Owner());
        return seat.game.Run(glance);
    }
    throw std::runtime_error(fmt::format("the vending machine does not offer {}", productId));
}

void Customer::PassGate() {
    // Without its spaces, "one, two" splits at the comma into bare words that can be matched
    // against the list. A word's index there is the digit to press.
    const std::string challenge = ReplaceAll(FindOnScreen("Challenge/Words")->GetComponent<Text>()->GetText(), " ", "");
    for (const std::string_view word : Split(challenge, ','))
        menus.Choose(fmt::format("Digits/{}", IndexOf(ParentalGatePage::NumberWords, word)));
}

void Customer::SignUp(std::string_view address) {
    menus.Choose("Sign up");
    PassGate();
    SendForm(address);
}

void Customer::SendForm(std::string_view address) {
    menus.Choose("Panel/Address");
    const Ref<InputField> field = FindOnScreen("Address/Field")->GetComponent<InputField>();
    // Backspace removes what stands before the caret, so the caret must first go behind the whole
    // text.
    seat.hands.Tap(Key::End);
    // The length is read once, before anything is deleted, and sets the number of presses; an
    // empty field gets none.
    for (std::size_t left = field->GetText().size(); left > 0; --left)
        seat.hands.Tap(Key::Backspace);
    seat.hands.Type(address);
    // Here the field takes a confirming press before the form is sent, a step that touch does
    // without.
    if (seat.device != Device::Touch) {
        seat.Work(Key::Enter, "buttonSouth", field->Owner());
        seat.game.Run(glance);
    }
    menus.Choose("Panel/Send");
}

bool Customer::TurnDownOffer() {
    const UIManager& ui = *UIManager::Instance();
    // With neither showing, it returns without stepping the game, so it can be called at any
    // moment of play.
    if (!ui.AdsUI()->IsOpen() && !ui.EmailPopup()->IsOpen())
        return false;
    seat.game.Run(glance);
    // If both are open the ad goes first, and the invitation is left for another call.
    menus.Choose(ui.AdsUI()->IsOpen() ? "Ad/Panel/Continue" : "No, thanks");
    return true;
}

}
