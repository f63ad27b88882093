/*
 * Leads the player from the invitation through the parental gate to the form, then posts the
 * address. Page events drive each step, and a step whose page is absent does nothing. The request
 * runs as a routine across frames, so the game goes on while it waits. An accepted sign-up is
 * noted through the save service and closes the menu; failures go through ReportFailure, which
 * writes to the log and tries to show the error page.
 */
#include "services/email/EmailPopupController.h"

#include "engine/Engine.h"
#include "engine/content/Records.h"
#include "engine/content/Validator.h"
#include "engine/platform/Environment.h"
#include "engine/platform/WebAddress.h"
#include "engine/platform/WebClient.h"
#include "foundation/data/DataManager.h"
#include "foundation/saves/SaveLoadService.h"
#include "services/email/EmailPages.h"
#include "ui/store/ParentalGatePage.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

namespace {

/// The service answers with a flag, a code and a sentence: a longer reply is not read, and counts as a failure.
constexpr std::size_t longestReply = 4096;

/// The reply goes to the log only in these words: a server may quote the address in any form, or the key.
std::string_view Summary(const std::optional<EmailPopupController::Response>& response) {
    // No response and a response without a status are told apart here: the second counts as
    // refused.
    if (!response)
        return "no sign-up answer";
    return response->status.Or(false) ? "accepted" : "refused";
}

}

void EmailPopupController::RequestBody::Describe(Fields& fields) {
    fields("email", email);
}

void EmailPopupController::Response::Describe(Fields& fields) {
    fields("status", status);
    fields("message", message);
}

void EmailPopupController::Describe(Fields& fields) {
    MenuController::Describe(fields);
    fields("_requestURI", _requestURI);
    fields("_requestHeaderKey", _requestHeaderKey);
    fields.Operation("TestOpen", this, &EmailPopupController::TestOpen);
}

void EmailPopupController::Validate(Validator& validator) const {
    validator.Require(!Pages().empty() && Pages().front().As<EmailPopupPage>(), "its first page is the invitation");
    // This covers only the authored address. The environment can replace it, so SendPostRequest
    // checks the one in use again.
    validator.Require(_requestURI.empty() || IsConfidentialWebAddress(_requestURI),
                      "_requestURI is not an https address, nor one on this machine");
}

std::string EmailPopupController::RequestURI() const {
    return EnvironmentOr("BRINDLECOVE_SIGNUP_URL", _requestURI);
}

std::string EmailPopupController::RequestHeaderKey() const {
    return EnvironmentOr("BRINDLECOVE_SIGNUP_KEY", _requestHeaderKey);
}

Ref<Services::SaveLoadService> EmailPopupController::SaveService() const {
    const Ref<DataManager> data = DataManager::Instance();
    // Null without a data manager, which callers have to expect.
    return data ? data->GetSaveLoadService() : nullptr;
}

// A close request depends on its page: from the invitation or the form it ends the menu, from the
// gate or the error page it goes one step back.
void EmailPopupController::SubscribeEvents() {
    if (const auto invitation = GetPage<EmailPopupPage>()) {
        invitation->CloseRequestEvent.Add(this, &EmailPopupController::Close);
        invitation->SignUpEvent.Add(this, &EmailPopupController::OnSignUp);
    }
    if (const auto gate = GetPage<ParentalGatePage>()) {
        gate->CloseRequestEvent.Add(this, &EmailPopupController::Back);
        gate->SuccessEvent.Add(this, &EmailPopupController::OnParentalGateSuccess);
        gate->FailedEvent.Add(this, &EmailPopupController::OnParentalGateFailed);
    }
    if (const auto form = GetPage<EmailFormPage>()) {
        form->CloseRequestEvent.Add(this, &EmailPopupController::Close);
        form->SubmitEvent.Add(this, &EmailPopupController::OnFormSubmit);
    }
    if (const auto error = GetPage<EmailErrorPage>()) {
        error->CloseRequestEvent.Add(this, &EmailPopupController::Back);
        error->CancelEvent.Add(this, &EmailPopupController::Close);
    }
}

void EmailPopupController::UnsubscribeEvents() {
    // Covers the close handlers of every page at once; the events that belong to one kind of page
    // are cleared by type below.
    for (const Ref<UIElement>& page : Pages())
        page->CloseRequestEvent.RemoveAll(this);
    if (const auto invitation = GetPage<EmailPopupPage>())
        invitation->SignUpEvent.RemoveAll(this);
    if (const auto gate = GetPage<ParentalGatePage>()) {
        gate->SuccessEvent.RemoveAll(this);
        gate->FailedEvent.RemoveAll(this);
    }
    if (const auto form = GetPage<EmailFormPage>())
        form->SubmitEvent.RemoveAll(this);
    if (const auto error = GetPage<EmailErrorPage>())
        error->CancelEvent.RemoveAll(this);
}

void EmailPopupController::OnSignUp() {
    if (const auto gate = GetPage<ParentalGatePage>())
        Open(gate, true);
}

void EmailPopupController::OnParentalGateSuccess() {
    if (const auto form = GetPage<EmailFormPage>())
        Open(form, true);
}

void EmailPopupController::OnFormSubmit(const std::string& email) {
    // Without a save service a success could not be noted, so nothing is sent and the menu just
    // closes.
    if (SaveService())
        StartRoutine(SendPostRequest(email));
    else
        Close();
}

// Takes the address by value, because the routine goes on in later frames, when the string that
// came with the event may no longer exist. A reference could dangle after the first co_await.
Routine EmailPopupController::SendPostRequest(std::string email) {
    const std::string address = RequestURI();
    if (!IsConfidentialWebAddress(address)) {
        // With no response to quote, the player sees the general message, while the reason goes to
        // the log.
        ReportFailure("the sign-up address is neither https nor on this machine", std::nullopt);
        co_return;
    }
    const std::vector<WebHeader> headers{{"Content-Type", "application/json"}, {"key", RequestHeaderKey()}};
    WebRequest request = GetSystem<WebClient>().Post(address, ToJsonText(RequestBody{email}), headers, longestReply);
    // Polls once a frame until the request is done, giving control back to the game in between.
    while (!request.Poll())
        co_await NextFrame();

    std::string unreadable;
    const std::optional<Response> response = FromReplyText<Response>(request.Text(), unreadable);
    // The transfer, the reading of the reply and the service's own verdict must all be good. A
    // reply that arrives intact with a false status is still a failure.
    if (request.Succeeded() && response && response->status.Or(false)) {
        SaveService()->SetEmailRegistered(true);
        Close();
        co_return;
    }
    ReportFailure(request.Error(), response);
}

void EmailPopupController::ReportFailure(const std::string& error, const std::optional<Response>& response) {
    Log::Error("Error: {}", error);
    Log::Error("The sign-up service's reply: {}", Summary(response));
    // The service's own sentence is preferred. A missing response, a missing message and an empty
    // one all end as the empty string, which the next line replaces with the general text.
    const std::string message = response ? response->message.Or("") : "";
    ShowError(message.empty() ? "Your request could not be processed." : message);
}

// Does nothing when the menu has no error page; the failure is then found only in the log.
void EmailPopupController::ShowError(const std::string& message) {
    // A player who has not waited for the answer is back in the game, and must not be pulled out of it.
    if (Ref<EmailErrorPage> page; IsOpen() && TryGetPage(page)) {
        // Filled in before it opens, so that it does not come up with the text of an earlier
        // failure.
        page->Configure(message);
        Open(page, false);
    }
}

}
