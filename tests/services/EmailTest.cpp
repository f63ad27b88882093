/*
 * Takes the sign-up popup through its pages, from the offer past the parental gate to the form,
 * and checks what is sent, shown, saved and logged. The Postbox tests reach the popup by playing a
 * quest on each device; the Email tests open it directly and begin at the gate. The service's
 * address is read when a form is sent, so a test can point the same open form at one prepared
 * reply after another. An accepted form closes the menu and marks the address as registered, while
 * a failed one leads to the error page, from which the form can be sent again.
 */
#include "engine/platform/WebClient.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/saves/SaveLoadService.h"
#include "services/email/EmailPages.h"
#include "services/email/EmailPopupController.h"
#include "support/ScopedVariable.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "support/TestServer.h"
#include "support/players/Customer.h"
#include "support/players/QuestPlayer.h"
#include "ui/UIManager.h"
#include "ui/store/ParentalGatePage.h"

#include <gmock/gmock.h>
#include <set>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using namespace UI::Menus;

/// Its letters are also keys of the menus: submit, the tabs and the four directions.
const std::string address = "Liz.Quesada@wharf.example";

EmailPopupController& Menu() {
    return *UIManager::Instance()->EmailPopup();
}

// Asks for the page's state in the whole hierarchy, so a page that is switched on inside a closed
// menu does not count as shown. Being a plain function, it can be handed to Await as it is.
template <class Page>
bool IsShown() {
    return Menu().GetPage<Page>()->Owner().ActiveInHierarchy();
}

// The reply arrives in real time and is handled as the game steps, so both have to move on
// together.
bool Await(HeadlessGame& game, const std::function<bool()>& done) {
    return WaitInRealTime([&] {
        game.Step();
        return done();
    });
}

// The address and key are set before the game is built, and the seat and player come after it
// because they refer to it.
class Postbox : public testing::TestWithParam<Device> {
protected:
    // Serves after a sign-up as well as after a refusal: the player deals with whatever is still
    // open on the way to the end of the quest.
    bool PlayToTheEnd() {
        return player.PlayUntil([this] { return Contains(game.Data().questsCompleted, "Postbox"); }, 60);
    }

    TestServer server;
    const ScopedVariable url{"BRINDLECOVE_SIGNUP_URL", server.Reply("/signup", R"({"status": true, "code": 200})")};
    const ScopedVariable key{"BRINDLECOVE_SIGNUP_KEY", "sesame"};
    StartedGame game{
        {.region = "Yard", .edit = [](SerializablePlayerData& data) { data.questsAvailable = {"Postbox"}; }},
        {.platform = PlatformFor(GetParam())}};
    const Seat seat{game, game.hands, GetParam()};
    QuestPlayer player{seat};
};

TEST_P(Postbox, TheSignUpArrivesWithItsKeyAndAddress) {
    ASSERT_TRUE(player.PlayUntil([] { return Menu().IsOpen(); }, 60));
    game.Run(0.5f);
    Customer(seat).SignUp(address);
    ASSERT_TRUE(Await(game, [] { return !Menu().IsOpen(); }));

    ASSERT_EQ(server.Requests().size(), 1);
    // A copy, because looking up a header with square brackets may insert it and so needs a map
    // that can be changed.
    TestServer::Request request = server.Requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers["key"], "sesame");
    EXPECT_EQ(request.headers["Content-Type"], "application/json");
    // The body is compared as exact text, so the address must arrive with its capitals, and
    // nothing else may be sent along.
    EXPECT_EQ(request.body, R"({"email":")" + address + "\"}");
    EXPECT_TRUE(Menu().SaveService()->IsEmailRegistered());
    EXPECT_TRUE(PlayToTheEnd());
}

TEST_P(Postbox, DecliningSendsNothingAndCostsNothing) {
    ASSERT_TRUE(player.PlayUntil([] { return Menu().IsOpen(); }, 60));
    EXPECT_TRUE(PlayToTheEnd());
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
    EXPECT_FALSE(Menu().SaveService()->IsEmailRegistered());
    // The quest still pays its reward, though no address was given.
    EXPECT_GT(game.Data().currency, 0);
}

INSTANTIATE_TEST_SUITE_P(Email, Postbox, testing::Values(Device::Keyboard, Device::Gamepad, Device::Touch));

// The members are all built before the constructor's body runs, so it can already use the menus.
// It leaves the popup at the parental gate, and each test begins with that gate still to be
// passed.
class Email : public testing::Test {
protected:
    Email() {
        Menu().Open();
        game.Run(0.3f);
        menus.Choose("Sign up");
    }

    StartedGame game{{}, {.platform = Platform::Android}};
    const Seat seat{game, game.hands, Device::Touch};
    MenuPlayer menus{seat};
    Customer customer{seat};
};

TEST_F(Email, ABadReplyShowsTheErrorPageOverTheFormAndNoSecretIsLogged) {
    TestServer server;
    const ScopedVariable key("BRINDLECOVE_SIGNUP_KEY", "sesame");
    GetSystem<WebClient>().timeout = std::chrono::milliseconds(500);
    const std::string general = "Your request could not be processed.";
    const std::string echo = address + " and sesame";
    const std::string shout = "LIZ.QUESADA@WHARF.EXAMPLE IS TAKEN";
    // Sent, this would reach the server here and be accepted; but it would not be safe anywhere else.
    const std::string plain = "http://localhost@" + server.Reply("/plain", R"({"status": true})").substr(7);
    // The general text stands in wherever the reply has no usable message: none at all, an empty
    // one, or one that is not text. Otherwise the service's own words are shown, even with status
    // 500. A status of "true" in quotes is no acceptance. The last two must not be sent on: one
    // address is plain http with localhost only as its user name, the other redirects elsewhere.
    const std::pair<std::string, std::string> replies[] = {
        {"", general},
        {TestServer::RefusingAddress(), general},
        {server.Ignore("/silent"), general},
        {server.Reply("/500", R"({"status": true, "message": "Oops"})", 500), "Oops"},
        {server.Reply("/html", "<html>"), general},
        {server.Reply("/kinds", R"({"status": "true", "message": 7})"), general},
        {server.Reply("/refused", R"({"status": false, "message": ""})"), general},
        {server.Reply("/odd", R"({"status": false, "code": 1e999, "message": "Taken", "id": "\udc00"})"), "Taken"},
        {server.Reply("/echo", R"({"status": false, "message": ")" + echo + "\"}"), echo},
        {server.Reply("/shout", R"({"status": false, "message": ")" + shout + "\"}"), shout},
        {plain, general},
        {server.Redirect("/moved", server.Reply("/elsewhere", R"({"status": true})")), general},
    };
    customer.PassGate();
    // No reply address has been set yet, so this first form fails by itself and leaves the error
    // page that the loop starts from.
    customer.SendForm(address);
    for (const auto& [endpoint, message] : replies) {
        SCOPED_TRACE(endpoint);
        const ScopedVariable url("BRINDLECOVE_SIGNUP_URL", endpoint);
        // These are the errors of the round before, or of the first form. Every failure logs two,
        // and taking them clears them, so the count never grows; the last pair is taken after the
        // loop.
        EXPECT_EQ(game.TakeErrors(""), 2);
        menus.Choose("Try again");
        // The address is not typed again, so the form has to keep it after a failure.
        menus.Choose("Send");
        ASSERT_TRUE(Await(game, IsShown<EmailErrorPage>));
        EXPECT_EQ(Menu().GetPage<EmailErrorPage>()->Details()->GetText(), message);
    }
    EXPECT_EQ(game.TakeErrors(""), 2);
    menus.Choose("Cancel");
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_FALSE(Menu().SaveService()->IsEmailRegistered());
    // The echo and shout replies did show the address and the key to the player, but the log may
    // hold neither, not even in capitals.
    EXPECT_EQ(game.CountLogged(address) + game.CountLogged("sesame") + game.CountLogged("WHARF"), 0);
    EXPECT_EQ(game.CountLogged("<html>") + game.CountLogged("Oops"), 0);
    // A request to either path would mean that the address had left over plain http or followed a
    // redirect.
    for (const char* path : {"/elsewhere", "/plain"})
        EXPECT_EQ(std::ranges::count(server.Requests(), path, &TestServer::Request::path), 0) << path;
}

TEST_F(Email, ALongRefusalShowsWhatFitsItsBoxAndAnEndlessOneIsNotRead) {
    TestServer server;
    std::string message;
    while (message.size() < 2000)
        message += "The post office is shut for the winter, but do write again once the ferry runs. ";
    customer.PassGate();
    const ScopedVariable url("BRINDLECOVE_SIGNUP_URL",
                             server.Reply("/long", R"({"status": false, "message": ")" + message + "\"}"));
    customer.SendForm(address);
    ASSERT_TRUE(Await(game, IsShown<EmailErrorPage>));
    const Text& details = *Menu().GetPage<EmailErrorPage>()->Details();
    const TextLayout& shown = details.CurrentLayout();
    EXPECT_LE(shown.size.y, details.GetRectTransform().Height());
    EXPECT_LE(shown.size.x, details.GetRectTransform().Width());
    ASSERT_GT(shown.glyphs.size(), 20u);
    // The ellipsis at the end shows that the text was cut to the box. The fifth glyph is the p of
    // "The post", index 4 in both, so spaces have glyphs too and the start of the message is kept.
    EXPECT_EQ(shown.glyphs.back().character, U'…');
    EXPECT_EQ(shown.glyphs[4].character, message[4]);

    // One shifted by 20 is 1048576 characters, so the reply is over a megabyte. It is well formed,
    // and only its length makes the general text appear in place of its message.
    const ScopedVariable endless(
        "BRINDLECOVE_SIGNUP_URL",
        server.Reply("/endless", R"({"status": false, "message": ")" + std::string(std::size_t{1} << 20, 'x') + "\"}"));
    menus.Choose("Try again");
    menus.Choose("Send");
    ASSERT_TRUE(Await(game, IsShown<EmailErrorPage>));
    EXPECT_EQ(details.GetText(), "Your request could not be processed.");
    // Two errors for each of the two failures.
    EXPECT_EQ(game.TakeErrors(""), 4);
}

TEST_F(Email, AnAcceptanceCountsWhateverElseTheReplyHolds) {
    TestServer server;
    // Nothing reads the code, nor any field that the service adds, whatever the parser thinks of their values.
    const std::string replies[] = {
        R"({"status": true, "code": null})",
        R"({"status": true, "code": "OK"})",
        R"({"code": 200.5, "status": true, "message": 7})",
        R"({"status": true, "code": 1e999})",
        R"({"status": true, "trace": "\ud800", "\udfff": 1})",
        R"({"status": true, "extra": )" + std::string(1000, '[') + std::string(1000, ']') + "}",
    };
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        const ScopedVariable url("BRINDLECOVE_SIGNUP_URL", server.Reply("/signup", reply));
        customer.PassGate();
        customer.SendForm(address);
        ASSERT_TRUE(Await(game, [] { return !Menu().IsOpen(); }));
        EXPECT_TRUE(Menu().SaveService()->IsEmailRegistered());

        // The menu is opened again as the constructor does it, so the next round also begins at
        // the gate. Without the reset, the flag from this round would satisfy the check in the
        // next.
        Menu().SaveService()->SetEmailRegistered(false);
        Menu().Open();
        game.Run(0.3f);
        menus.Choose("Sign up");
    }
}

TEST_F(Email, AFailureAfterThePlayerHasLeftDoesNotBringTheMenuBack) {
    TestServer server;
    const ScopedVariable url("BRINDLECOVE_SIGNUP_URL", server.Ignore("/silent"));
    GetSystem<WebClient>().timeout = std::chrono::milliseconds(200);
    customer.PassGate();
    // Submitting directly and closing in the same step leaves the request under way with nobody
    // waiting for it.
    Menu().OnFormSubmit(address);
    Menu().Close();
    // Each check takes the errors it finds, so this holds only if both are logged within one step.
    // They mark the moment when the failure has been handled.
    ASSERT_TRUE(Await(game, [this] { return game.TakeErrors("") == 2; }));
    EXPECT_FALSE(Menu().IsOpen());
}

TEST_F(Email, OnlyWhatLooksLikeAnAddressIsSent) {
    customer.PassGate();
    const EmailFormPage& form = *Menu().GetPage<EmailFormPage>();
    customer.SendForm("pip@cove");
    EXPECT_TRUE(form.ValidationText()->Owner().ActiveSelf());
    EXPECT_FALSE(IsShown<EmailErrorPage>());

    for (const char* text : {"a@b.c", "A.B@C.D.EF", "a@.b.c", "a@b.c."}) {
        form.Email()->SetText(text);
        EXPECT_TRUE(form.IsValidEmail()) << text;
    }
    for (const char* text : {"", "a.b", "@b.c", "a.b@c", "a@b.", "a@.c", "a b@c.d", "a@b@c.d"}) {
        form.Email()->SetText(text);
        EXPECT_FALSE(form.IsValidEmail()) << text;
    }
    // The warning from the refused form is gone, and asking IsValidEmail about bad texts has not
    // brought it back.
    EXPECT_FALSE(form.ValidationText()->Owner().ActiveSelf());
}

TEST_F(Email, TheGateAsksForDifferentDigitsFailsAtOnceAndSucceedsOnce) {
    ParentalGatePage& gate = *Menu().GetPage<ParentalGatePage>();
    std::set<int> seen;
    // If the nine first digits are equally likely, a given one stays away for all 100 rounds about
    // eight times in a million. The digit 9 never appears, which makes it a sure wrong answer.
    for (int round = 0; round < 100; ++round) {
        const std::vector<int> digits = gate.GetShuffledNumbers();
        EXPECT_EQ(std::set(digits.begin(), digits.end()).size(), 3);
        seen.insert(digits.front());
    }
    EXPECT_THAT(seen, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(ParentalGatePage::GetNumberString({4, 0, 8}), "FOUR, ZERO, EIGHT");

    menus.Choose(fmt::format("Digits/{}", gate.ExpectedInput[0]));
    // The digits all differ, so the third one is wrong in second place. The gate must close now,
    // without waiting for a third press.
    menus.Choose(fmt::format("Digits/{}", gate.ExpectedInput[2]));
    EXPECT_TRUE(IsShown<EmailPopupPage>());

    menus.Choose("Sign up");
    customer.PassGate();
    // A late wrong press, after the gate was passed, must not throw the player out of the form.
    gate.OnChallengeButton(9);
    EXPECT_TRUE(IsShown<EmailFormPage>());
}

}
}
