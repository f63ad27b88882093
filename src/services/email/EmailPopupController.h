#pragma once

#include "services/ReplyField.h"
#include "ui/framework/MenuController.h"

#include <optional>

namespace Brindlecove::Services {
class SaveLoadService;
}

namespace Brindlecove::UI::Menus {

/// Invites the player to leave an e-mail address, behind the parental gate, and posts it to the sign-up service. A
/// success is noted in the preference store, so that the invitation never comes again.
class EmailPopupController : public MenuController {
public:
    struct RequestBody {
        void Describe(Engine::Fields& fields);

        std::string email;
    };

    /// What the game reads of the service's answer.
    struct Response {
        void Describe(Engine::Fields& fields);

        /// Whether the sign-up was accepted.
        ReplyField<bool> status;
        /// Why it was not.
        ReplyField<std::string> message;
    };

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// For trying the menu by hand.
    void TestOpen() { Open(); }
    void OnSignUp();
    void OnParentalGateSuccess();
    void OnParentalGateFailed() { Back(); }
    void OnFormSubmit(const std::string& email);
    Engine::Routine SendPostRequest(std::string email);

    /// BRINDLECOVE_SIGNUP_URL, or else the authored address. Unless it is https, or on this machine, nothing is sent,
    /// since the request carries the key.
    std::string RequestURI() const;
    /// BRINDLECOVE_SIGNUP_KEY, or else the authored key.
    std::string RequestHeaderKey() const;
    Engine::Ref<Services::SaveLoadService> SaveService() const;

protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    void ReportFailure(const std::string& error, const std::optional<Response>& response);
    void ShowError(const std::string& message);

    std::string _requestURI;
    std::string _requestHeaderKey;
};

}
