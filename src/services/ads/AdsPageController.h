#pragma once

#include "ui/framework/MenuController.h"

namespace Brindlecove::UI::Menus {

/// The menu of an ad: its page, and over it the parental gate that guards the call to action.
class AdsPageController : public MenuController {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void OpenParentalGate();
    /// The gate has been passed: opens the web page, and steps back to the ad.
    void OnCTA();

    /// BRINDLECOVE_ADS_CTA_URL, or else the authored address.
    std::string CtaURL() const;

protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    std::string _ctaURL;
};

}
