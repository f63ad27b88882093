/*
 * Routes the events of an ad's menu. The ad's call to action leads to the parental gate; passing
 * the gate opens the web address and steps back, while failing or closing it only steps back.
 * Closing the ad itself closes the menu.
 */
#include "services/ads/AdsPageController.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/Environment.h"
#include "engine/platform/WebAddress.h"
#include "services/ads/AdsPage.h"
#include "ui/store/ParentalGatePage.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void AdsPageController::Describe(Fields& fields) {
    MenuController::Describe(fields);
    fields("_ctaURL", _ctaURL);
}

void AdsPageController::Validate(Validator& validator) const {
    validator.Require(!Pages().empty() && Pages().front().As<AdsPage>(), "its first page is the ad's");
    // An empty address passes, because CtaURL() can take one from the environment at run time.
    validator.Require(_ctaURL.empty() || IsWebAddress(_ctaURL), "_ctaURL is not an http or https address");
}

std::string AdsPageController::CtaURL() const {
    return EnvironmentOr("BRINDLECOVE_ADS_CTA_URL", _ctaURL);
}

void AdsPageController::SubscribeEvents() {
    if (const auto ad = GetPage<AdsPage>()) {
        ad->CloseRequestEvent.Add(this, &AdsPageController::Close);
        ad->CTAEvent.Add(this, &AdsPageController::OpenParentalGate);
    }
    if (const auto gate = GetPage<ParentalGatePage>()) {
        gate->CloseRequestEvent.Add(this, &AdsPageController::Back);
        gate->SuccessEvent.Add(this, &AdsPageController::OnCTA);
        gate->FailedEvent.Add(this, &AdsPageController::Back);
    }
}

void AdsPageController::UnsubscribeEvents() {
    // The pages were given different close handlers, Close or Back, but RemoveAll goes by
    // subscriber, so one loop clears both.
    for (const Ref<UIElement>& page : Pages())
        page->CloseRequestEvent.RemoveAll(this);
    if (const auto ad = GetPage<AdsPage>())
        ad->CTAEvent.RemoveAll(this);
    if (const auto gate = GetPage<ParentalGatePage>()) {
        gate->SuccessEvent.RemoveAll(this);
        gate->FailedEvent.RemoveAll(this);
    }
}

void AdsPageController::OpenParentalGate() {
    // Without a gate page the call to action does nothing: OnCTA is subscribed only to the gate's
    // SuccessEvent, so there is no way round the gate.
    if (const auto gate = GetPage<ParentalGatePage>())
        Open(gate, false);
}

void AdsPageController::OnCTA() {
    GetSystem<AddressOpener>().Open(CtaURL());
    Back();
}

}
