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

/// A server may quote what it was sent, and neither the address nor the key belongs in the log.
std::string Without(const std::string& secret, const std::string& reply) {
    return secret.empty() ? reply : ReplaceAll(reply, secret, "***");
}

}

void EmailPopupController::RequestBody::Describe(Fields& fields) {
    fields("email", email);
}

void EmailPopupController::Response::Describe(Fields& fields) {
    fields("status", status);
    fields("code", code);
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
    validator.Require(_requestURI.empty() || IsWebAddress(_requestURI), "_requestURI is not an http or https address");
}

std::string EmailPopupController::RequestURI() const {
    return EnvironmentOr("BRINDLECOVE_SIGNUP_URL", _requestURI);
}

std::string EmailPopupController::RequestHeaderKey() const {
    return EnvironmentOr("BRINDLECOVE_SIGNUP_KEY", _requestHeaderKey);
}

Ref<Services::SaveLoadService> EmailPopupController::SaveService() const {
    const Ref<DataManager> data = DataManager::Instance();
    return data ? data->GetSaveLoadService() : nullptr;
}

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
    if (SaveService())
        StartRoutine(SendPostRequest(email));
    else
        Close();
}

Routine EmailPopupController::SendPostRequest(std::string email) {
    const std::string key = RequestHeaderKey();
    const std::vector<WebHeader> headers{{"Content-Type", "application/json"}, {"key", key}};
    WebRequest request = GetSystem<WebClient>().Post(RequestURI(), ToJsonText(RequestBody{email}), headers);
    while (!request.Poll())
        co_await NextFrame();

    std::string unreadable;
    const Response response = FromJsonText<Response>(request.Text(), unreadable).value_or(Response{});
    if (request.Succeeded() && response.status) {
        SaveService()->SetEmailRegistered(true);
        Close();
        co_return;
    }
    Log::Error("Error: {}", request.Error());
    Log::Error("{}", Without(key, Without(email, request.Text())));
    ShowError(response.message.empty() ? "Your request could not be processed." : response.message);
}

void EmailPopupController::ShowError(const std::string& message) {
    // A player who has not waited for the answer is back in the game, and must not be pulled out of it.
    if (Ref<EmailErrorPage> page; IsOpen() && TryGetPage(page)) {
        page->Configure(message);
        Open(page, false);
    }
}

}
